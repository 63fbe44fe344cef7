pragma ComponentBehavior: Bound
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

    Flow {
        width: block.width
        spacing: Theme.gap

        Repeater {
            model: block.entries
            delegate: LegendEntry {
                required property string rowId
                // False while parked for a later entry to take over.
                required property bool present
                objectName: "legend." + rowId
                visible: present
            }
        }
    }

    Item {
        objectName: "inlineBars"
        width: block.width
        height: barRow.implicitHeight
        clip: true

        Row {
            id: barRow

            Repeater {
                model: block.bars
                delegate: Bar {
                    required property var model
                    objectName: "bar." + model.rowId
                    visible: model.present
                    barWidth: model.width
                }
            }
        }
    }
}
