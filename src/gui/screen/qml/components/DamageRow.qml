import QtQuick
import Drovank

// A damage row: the title in its colour, one line of the non-crit, expectation and crit values
// in their bars' colours, and the three bars stacked at one corner with the longest below,
// so the shorter ones lie on top. Scrolls sideways when wider than the row.
ScrollFrame {
    id: row

    required property string text
    required property color color
    // The captions each followed by its value in its bar's colour, made by the model (styled,
    // and plain for assistive tools): a new triple lays the line out once.
    required property string valueLine
    required property string valueLineName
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

    SelectableText {
        objectName: "damageValues"
        text: row.valueLine
        textFormat: Text.StyledText
        accessibleName: row.valueLineName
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
