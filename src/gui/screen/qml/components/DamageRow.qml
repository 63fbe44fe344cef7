import QtQuick
import Drovank

// A damage row: the title in its colour, the non-crit, expectation and crit values in their
// bars' colours, and the three bars stacked at one corner with the crit bar below, so the
// shorter ones lie on top. The values are three pieces, each a caption with its value: on one
// line where all three fit the row, else one a line (`stacked`), so the crit value is seen
// without scrolling; a tile sets the same form for all its rows. The title wraps between its
// figures where it does not fit. Only a single piece wider than the row scrolls sideways; a
// bar never reaches past the row's width.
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
    property bool stacked: valueLineWidth > width
    required property color nonCritColor
    required property color expectationColor
    required property color critColor
    required property real nonCritBar
    required property real expectationBar
    required property real critBar

    spacing: Theme.tinyGap
    // One node for assistive tools: the title, and the three values as its description.
    Accessible.role: Accessible.Grouping
    Accessible.name: row.title
    Accessible.description: row.valueLineName

    SelectableBlock {
        objectName: "damageTitle"
        width: Math.max(row.width, implicitWidth)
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
        width: Math.min(implicitWidth, row.width)
        height: Theme.barHeight
        clip: implicitWidth > row.width
        stacked: true
        duration: Theme.barDuration
        widths: [row.critBar, row.expectationBar, row.nonCritBar]
        colors: [row.critColor, row.expectationColor, row.nonCritColor]
    }
}
