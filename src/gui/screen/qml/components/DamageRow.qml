import QtQuick
import Drovank

// A damage row: the title in its colour, the non-crit, expectation and crit values in their
// bars' colours, and the three bars stacked at one corner with the longest below, so the
// shorter ones lie on top. The values are three pieces, each a caption with its value, that
// wrap between each other within the row's width, so the crit value is seen without scrolling;
// only what is wider than the row (a long title, a long bar, one piece alone) scrolls sideways.
ScrollFrame {
    id: row

    required property string text
    required property color color
    // The captions each followed by its value in its bar's colour: three pieces of runs (see
    // RunText), and their words as one line.
    required property var valuePieces
    readonly property string valueLineName: nonCrit.accessibleName + " "
                                            + expectation.accessibleName + " " + crit.accessibleName
    required property color color2
    required property color color3
    required property color color4
    required property real barWidth
    required property real barWidth2
    required property real barWidth3

    spacing: Theme.tinyGap

    SelectableText {
        text: row.text
        color: row.color
    }

    Flow {
        objectName: "damageValues"
        // The row's visible width, or a piece's own when a piece alone is wider.
        width: Math.max(row.width, nonCrit.implicitWidth, expectation.implicitWidth,
                        crit.implicitWidth)
        spacing: Theme.smallGap

        RunText {
            id: nonCrit
            runs: row.valuePieces[0] ?? []
        }
        RunText {
            id: expectation
            runs: row.valuePieces[1] ?? []
        }
        RunText {
            id: crit
            runs: row.valuePieces[2] ?? []
        }
    }

    Item {
        implicitWidth: Math.max(critBar.implicitWidth, expectationBar.implicitWidth,
                                nonCritBar.implicitWidth)
        implicitHeight: Theme.barHeight

        Bar {
            id: critBar
            objectName: "critBar"
            barWidth: row.barWidth3
            color: row.color4
        }
        Bar {
            id: expectationBar
            objectName: "expectationBar"
            barWidth: row.barWidth2
            color: row.color3
        }
        Bar {
            id: nonCritBar
            objectName: "nonCritBar"
            barWidth: row.barWidth
            color: row.color2
        }
    }
}
