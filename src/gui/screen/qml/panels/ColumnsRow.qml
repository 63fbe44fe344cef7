pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// Columns, each a label in its colour above a large value, centred in the row and spaced evenly.
// They stand in one line, scaled down as a whole to the row's width, while the labels stay at
// least Theme.leastTextSize; where one line would make them smaller they stand in two lines
// (then four, then one column per line), the columns of every line aligned.
Item {
    id: row

    // Keyed model of the columns: label and labelColor, value and valueColor.
    required property var columns

    readonly property int valueSize: 30
    readonly property int columnGap: 15
    // The smallest text of a column (its label) and the least scale that keeps it readable.
    readonly property real leastScale: Theme.leastTextSize / Theme.textSize

    // The width the columns take at their own size, perLine to a line, the columns of every
    // line as wide as the widest of them.
    function lineWidth(perLine: int): real {
        let sum = 0;
        for (let c = 0; c < perLine; ++c) {
            let widest = 0;
            for (let i = c; i < cells.count; i += perLine) {
                const cell = cells.itemAt(i);
                if (cell)
                    widest = Math.max(widest, cell.implicitWidth);
            }
            sum += widest;
        }
        return sum + (perLine - 1) * columnGap;
    }

    // All in one line, else half of them, and so on, as long as the line scaled to the width
    // keeps its labels readable.
    readonly property int perLine: {
        let n = Math.max(1, cells.count);
        while (n > 1 && lineWidth(n) * leastScale > width)
            n = Math.ceil(n / 2);
        return n;
    }

    implicitWidth: fit.implicitWidth
    implicitHeight: fit.implicitHeight

    FitToWidth {
        id: fit
        width: Math.min(row.width, implicitWidth)
        x: (row.width - width) / 2

        Grid {
            objectName: "columnsGrid"
            columns: row.perLine
            columnSpacing: row.columnGap
            rowSpacing: Theme.gap
            horizontalItemAlignment: Grid.AlignHCenter

            Repeater {
                id: cells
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
