pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// Columns side by side, each a label in its colour above a large value, centred in the row
// and scaled down as a whole when the row is narrower than they are.
Item {
    id: columns

    // Keyed model of the columns: text and color (the label), value and valueColor.
    required property var entries

    readonly property int valueSize: 30
    readonly property int columnGap: 15

    implicitWidth: fit.implicitWidth
    implicitHeight: fit.implicitHeight

    FitToWidth {
        id: fit
        width: Math.min(columns.width, implicitWidth)
        x: (columns.width - width) / 2

        Row {
            spacing: columns.columnGap

            Repeater {
                model: columns.entries
                delegate: Column {
                    id: column

                    required property string rowId
                    required property string text
                    required property color color
                    required property string value
                    required property color valueColor

                    objectName: "column." + rowId

                    SelectableText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: column.text
                        color: column.color
                    }
                    SelectableText {
                        objectName: "value." + column.rowId
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: column.value
                        color: column.valueColor
                        pixelSize: columns.valueSize
                    }
                }
            }
        }
    }
}
