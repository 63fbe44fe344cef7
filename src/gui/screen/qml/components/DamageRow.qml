import QtQuick
import Drovank

// A damage row: the title in its colour, the non-crit, expectation and crit values in their
// bars' colours, and the three bars stacked at one corner with the crit bar below, so the
// shorter ones lie on top. The values are three pieces, each a caption with its value, that
// wrap between each other within the row's width, so the crit value is seen without scrolling;
// only what is wider than the row (a long title, a long bar, one piece alone) scrolls sideways.
// The title, the values and the bars are one item each: a page holds a hundred such rows.
ScrollFrame {
    id: row

    required property string title
    required property color titleColor
    // The captions each followed by its value in its bar's colour: three pieces of runs (see
    // TextBlock), and their words as one line.
    required property var valuePieces
    readonly property string valueLineName: values.plainText
    required property color nonCritColor
    required property color expectationColor
    required property color critColor
    required property real nonCritBar
    required property real expectationBar
    required property real critBar

    spacing: Theme.tinyGap

    SelectableBlock {
        objectName: "damageTitle"
        width: Math.max(row.width, implicitWidth)
        pieces: [[{ text: row.title, color: row.titleColor }]]
    }

    SelectableBlock {
        id: values
        objectName: "damageValues"
        // The row's visible width, or a piece's own when a piece alone is wider.
        width: Math.max(row.width, implicitWidth)
        spacing: Theme.smallGap
        pieces: row.valuePieces
    }

    BarStack {
        objectName: "damageBars"
        height: Theme.barHeight
        stacked: true
        duration: Theme.barDuration
        widths: [row.critBar, row.expectationBar, row.nonCritBar]
        colors: [row.critColor, row.expectationColor, row.nonCritColor]
    }
}
