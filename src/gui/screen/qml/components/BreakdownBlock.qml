import QtQuick
import Drovank

// A breakdown block: a header line, then a legend row above a bar row. Entries and bars pair
// up by order and colour; the two rows scroll sideways together when wider than the block.
// The legend and the bars are one item each, following their keyed models: a bar keeps its
// model row as a delegate would, so it eases from its old width on a rebuild.
Item {
    id: block

    // The header line; empty: none.
    required property string text
    // Keyed models of the legend entries and the bars.
    required property var entries
    required property var bars

    implicitWidth: Math.max(header.visible ? header.implicitWidth : 0, frame.implicitWidth)
    // The header over the legend and bars, a small gap between; an empty part takes no room.
    implicitHeight: frame.height > 0 ? frame.y + frame.height
                                     : block.text.length > 0 ? header.height : 0

    SelectableText {
        id: header
        width: block.width
        visible: block.text.length > 0
        text: block.text
        wrapMode: Text.Wrap
    }

    ScrollFrame {
        id: frame
        objectName: "breakdownScroll"
        y: block.text.length > 0 ? header.height + Theme.smallGap : 0
        width: block.width
        spacing: Theme.smallGap

        SelectableLegend {
            objectName: "legend"
            model: block.entries
        }

        BarStack {
            objectName: "breakdownBars"
            height: count > 0 ? Theme.barHeight : 0
            duration: Theme.barDuration
            notchColor: Theme.panelCardColor
            model: block.bars
        }
    }
}
