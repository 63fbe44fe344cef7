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
    // The captions each followed by its value in its bar's colour, made by the model (styled,
    // and plain for assistive tools): the whole line, and the pieces shown.
    required property string valueLine
    required property string valueLineName
    required property var valueParts
    required property var valuePartNames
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

        SelectableText {
            id: nonCrit
            text: row.valueParts[0] ?? ""
            textFormat: Text.StyledText
            accessibleName: row.valuePartNames[0] ?? ""
        }
        SelectableText {
            id: expectation
            text: row.valueParts[1] ?? ""
            textFormat: Text.StyledText
            accessibleName: row.valuePartNames[1] ?? ""
        }
        SelectableText {
            id: crit
            text: row.valueParts[2] ?? ""
            textFormat: Text.StyledText
            accessibleName: row.valuePartNames[2] ?? ""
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
