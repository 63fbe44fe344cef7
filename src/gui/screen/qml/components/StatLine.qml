import QtQuick
import Drovank

// A line of a text followed by a value in the value's colour, over an optional bar; scrolls
// sideways when wider than the line.
ScrollFrame {
    id: line

    required property string text
    required property string value
    required property color valueColor
    required property color color
    required property real barWidth
    property bool showBar: true

    spacing: Theme.tinyGap

    ValueText {
        parts: [{ label: line.text, value: line.value, color: line.valueColor }]
    }

    Bar {
        visible: line.showBar
        barWidth: line.barWidth
        color: line.color
    }
}
