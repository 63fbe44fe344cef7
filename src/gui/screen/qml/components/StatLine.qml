import QtQuick
import Drovank

// A line of a text followed by a value in the value's colour, over an optional bar; scrolls
// sideways when wider than the line. The line comes as one piece of runs (see RunText), so a
// change of its text, value or colour lays it out once.
ScrollFrame {
    id: line

    required property var valuePieces
    required property color color
    required property real barWidth
    property bool showBar: true

    spacing: Theme.tinyGap

    RunText {
        runs: line.valuePieces[0] ?? []
    }

    Bar {
        visible: line.showBar
        barWidth: line.barWidth
        color: line.color
    }
}
