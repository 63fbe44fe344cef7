pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// Columns side by side, each a label in its colour above a large value, centred in the row
// and scaled down as a whole when the row is narrower than they are.
Item {
    id: row

    // Keyed model of the columns: label and labelColor, value and valueColor.
    required property var columns

    readonly property int valueSize: 30
    readonly property int columnGap: 15

    implicitWidth: fit.implicitWidth
    implicitHeight: fit.implicitHeight

    FitToWidth {
        id: fit
        width: Math.min(row.width, implicitWidth)
        x: (row.width - width) / 2

        Row {
            spacing: row.columnGap

            Repeater {
                model: row.columns
                delegate: Column {
                    id: column

                    required property string rowId
                    required property string label
                    required property color labelColor
                    required property string value
                    required property color valueColor

                    objectName: "column." + rowId

                    SelectableText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: column.label
                        color: column.labelColor
                    }
                    SelectableText {
                        objectName: "value." + column.rowId
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: column.value
                        color: column.valueColor
                        pixelSize: row.valueSize
                    }
                }
            }
        }
    }
}
