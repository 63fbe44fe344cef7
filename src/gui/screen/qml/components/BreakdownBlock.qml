pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// A breakdown block: a header line, then a legend row above a bar row. Entries and bars pair
// up by order and colour; the two rows scroll sideways together when wider than the block.
// Delegates stay as long as their ids do, so a bar eases from its old width on a rebuild.
Item {
    id: block

    // The header line; empty: none.
    required property string text
    // Keyed models of the legend entries and the bars.
    required property var entries
    required property var bars

    implicitWidth: Math.max(header.visible ? header.implicitWidth : 0, frame.implicitWidth)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: block.width
        spacing: Theme.smallGap

        SelectableText {
            id: header
            width: parent.width
            visible: block.text.length > 0
            text: block.text
            wrapMode: Text.Wrap
        }

        ScrollFrame {
            id: frame
            objectName: "breakdownScroll"
            width: parent.width
            spacing: Theme.smallGap

            Row {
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

            Row {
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
}
