import QtQuick
import Drovank

// A line of a text followed by a value in the value's colour, over an optional bar; scrolls
// sideways when wider than the line. The line comes as one piece of runs (see TextBlock) and is
// drawn as one item, the bar as another: a reaction block shows a dozen such lines.
ScrollFrame {
    id: line

    required property var valuePieces
    required property color color
    required property real barWidth
    property bool showBar: true

    spacing: Theme.tinyGap

    SelectableBlock {
        objectName: "lineText"
        pieces: line.valuePieces.length > 0 ? [line.valuePieces[0]] : []
    }

    BarStack {
        visible: line.showBar
        height: Theme.barHeight
        duration: Theme.barDuration
        notchColor: Theme.panelCardColor
        widths: [line.barWidth]
        colors: [line.color]
    }
}
