import QtQuick
import Drovank

// A damage row: the title in its colour, the non-crit, expectation and crit values in their
// bars' colours, and the three bars stacked at one corner with the crit bar below, so the
// shorter ones lie on top. The values are three pieces, each a caption with its value: on one
// line where all three fit the row, else one a line (`stacked`), so the crit value is seen
// without scrolling; the damage panels set one form for all their rows. The title wraps between
// its figures, and inside a piece at its spaces (in Chinese and Japanese between characters)
// where it does not fit. Each bar is as long as its value says, and the bars set the row's
// sideways extent together with the texts: a row whose longest bar (or a single word or value
// wider than the row) passes its width scrolls sideways to its end, by a drag, the wheel with
// Shift, the scroll bar, or Left and Right while it has the keyboard's focus. Only absurd
// lengths are bounded (BarStack's limit: the bars scaled together, the longest cut with a notch).
// The title, the values and the bars are one item each: a page holds a hundred such rows.
ScrollFrame {
    id: row

    required property string title
    // The title as groups of parts, where it may wrap (see TextBlock).
    required property var titlePieces
    required property color titleColor
    // The captions each followed by its value in its bar's colour: three pieces of runs (see
    // TextBlock), and their words as one line.
    required property var valuePieces
    readonly property string valueLineName: values.plainText
    // How wide the three pieces are on one line.
    readonly property real valueLineWidth: values.lineWidth
    readonly property bool needsStacking: valueLineWidth > width
    property bool stacked: needsStacking
    required property color nonCritColor
    required property color expectationColor
    required property color critColor
    required property real nonCritBar
    required property real expectationBar
    required property real critBar
    // The colour the row stands on, for the notch at a cut bar's end.
    property color cardColor: Theme.panelCardColor

    spacing: Theme.tinyGap
    Keys.onLeftPressed: (event) => { event.accepted = row.scrollStep(-1); }
    Keys.onRightPressed: (event) => { event.accepted = row.scrollStep(1); }
    // One node for assistive tools: the title, and the three values as its description.
    Accessible.role: Accessible.Grouping
    Accessible.name: row.title
    Accessible.description: row.valueLineName

    SelectableBlock {
        objectName: "damageTitle"
        width: Math.max(row.width, implicitWidth)
        wrapWidth: row.width
        color: row.titleColor
        separator: ""
        pieces: row.titlePieces
    }

    SelectableBlock {
        id: values
        objectName: "damageValues"
        // The row's visible width, or a piece's own when a piece alone is wider.
        width: Math.max(row.width, implicitWidth)
        spacing: Theme.smallGap
        stacked: row.stacked
        pieces: row.valuePieces
    }

    BarStack {
        objectName: "damageBars"
        // At least the row's width, so a bar easing down from past the row's edge is seen
        // shrinking inside the row rather than cut at its new end at once.
        width: Math.max(implicitWidth, row.width)
        height: Theme.barHeight
        // Only what the row shows of the bars is drawn.
        viewLeft: row.contentX
        viewWidth: row.width
        stacked: true
        notchColor: row.cardColor
        duration: Theme.barDuration
        widths: [row.critBar, row.expectationBar, row.nonCritBar]
        colors: [row.critColor, row.expectationColor, row.nonCritColor]
    }
}
