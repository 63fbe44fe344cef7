import QtQuick
import Drovank

// A breakdown standing in its column without a scroll area of its own: the header, the legend
// entries (wrapping onto further lines in a narrow column), then the bars in one row, which
// the column cuts off rather than letting them run past its edge. Empty rows take no room.
Column {
    id: block

    // The header line; empty: none.
    required property string text
    // Keyed models of the legend entries and the bars.
    required property var entries
    required property var bars

    spacing: Theme.smallGap

    SelectableText {
        width: block.width
        visible: block.text.length > 0
        text: block.text
        wrapMode: Text.Wrap
    }

    SelectableLegend {
        objectName: "legend"
        width: block.width
        wraps: true
        model: block.entries
    }

    BarStack {
        objectName: "inlineBars"
        width: block.width
        height: count > 0 ? Theme.barHeight : 0
        clip: true
        duration: Theme.barDuration
        model: block.bars
    }
}
