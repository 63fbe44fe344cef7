import QtQuick
import Drovank

// A damage row: the title in its colour, one line of the non-crit, expectation and crit values
// in their bars' colours, and the three bars stacked at one corner with the longest below,
// so the shorter ones lie on top. Scrolls sideways when wider than the row.
ScrollFrame {
    id: row

    required property string text
    required property color color
    required property string value
    required property string value2
    required property string value3
    required property color color2
    required property color color3
    required property color color4
    required property real barWidth
    required property real barWidth2
    required property real barWidth3
    property string nonCritLabel: "Non-Crit"
    property string expectationLabel: "Expectation"
    property string critLabel: "Crit"

    spacing: Theme.tinyGap

    SelectableText {
        text: row.text
        color: row.color
    }

    ValueText {
        objectName: "damageValues"
        parts: [
            { label: row.nonCritLabel + ": ", value: row.value, color: row.color2 },
            { label: row.expectationLabel + ": ", value: row.value2, color: row.color3 },
            { label: row.critLabel + ": ", value: row.value3, color: row.color4 }
        ]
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
