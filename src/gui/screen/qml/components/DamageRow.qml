import QtQuick
import Drovank

// A damage row: the title in its colour, the non-crit, expectation and crit values in their
// bars' colours, and the three bars stacked at one corner with the longest below, so the
// shorter ones lie on top. The values are three pieces, each a caption with its value, that
// wrap between each other within the row's width, so the crit value is seen without scrolling;
// only what is wider than the row (a long title, a long bar, one piece alone) scrolls sideways.
ScrollFrame {
    id: row

    required property string title
    required property color titleColor
    // The captions each followed by its value in its bar's colour: three pieces of runs (see
    // RunText), and their words as one line.
    required property var valuePieces
    readonly property string valueLineName: nonCrit.accessibleName + " "
                                            + expectation.accessibleName + " " + crit.accessibleName
    required property color nonCritColor
    required property color expectationColor
    required property color critColor
    required property real nonCritBar
    required property real expectationBar
    required property real critBar

    spacing: Theme.tinyGap

    SelectableText {
        text: row.title
        color: row.titleColor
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
        implicitWidth: Math.max(critBarItem.implicitWidth, expectationBarItem.implicitWidth,
                                nonCritBarItem.implicitWidth)
        implicitHeight: Theme.barHeight

        Bar {
            id: critBarItem
            objectName: "critBar"
            barWidth: row.critBar
            color: row.critColor
        }
        Bar {
            id: expectationBarItem
            objectName: "expectationBar"
            barWidth: row.expectationBar
            color: row.expectationColor
        }
        Bar {
            id: nonCritBarItem
            objectName: "nonCritBar"
            barWidth: row.nonCritBar
            color: row.nonCritColor
        }
    }
}
