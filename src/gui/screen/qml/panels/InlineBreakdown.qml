import QtQuick
import Drovank

// A breakdown standing in its column: the header, the legend entries (wrapping onto further
// lines in a narrow column), then the bars in one row, each as long as its value says. The
// legend wraps rather than scrolls; the bar row alone scrolls sideways where it is wider than
// the column, so the bars' end can be reached and nothing runs past the column's edge. Empty
// rows take no room.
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

    ScrollFrame {
        objectName: "inlineBarsScroll"
        width: block.width

        BarStack {
            objectName: "inlineBars"
            height: count > 0 ? Theme.barHeight : 0
            duration: Theme.barDuration
            notchColor: Theme.panelCardColor
            model: block.bars
        }
    }
}
