import QtQuick
import Drovank

// A line of a text followed by a value in the value's colour, over an optional bar; scrolls
// sideways when wider than the line. The line comes made (styled, and plain for assistive
// tools), so a change of its text, value or colour lays it out once.
ScrollFrame {
    id: line

    required property string valueLine
    required property string valueLineName
    required property color color
    required property real barWidth
    property bool showBar: true

    spacing: Theme.tinyGap

    SelectableText {
        text: line.valueLine
        textFormat: Text.StyledText
        accessibleName: line.valueLineName
    }

    Bar {
        visible: line.showBar
        barWidth: line.barWidth
        color: line.color
    }
}
