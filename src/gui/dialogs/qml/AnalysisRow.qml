pragma ComponentBehavior: Bound
import QtQuick

// One row of the panel analysis: its increments side by side, or one under the other when
// stacked, each its label and its gain 10 apart. An increment marked dark takes darkColor, the
// others black.
Grid {
    id: line

    required property string rowId
    required property var increments
    required property bool stacked
    required property color darkColor

    // The row's width with its increments side by side, whatever its form.
    readonly property real besideWidth: {
        let sum = 0;
        for (let i = 0; i < parts.count; ++i) {
            const part = parts.itemAt(i);
            if (part)
                sum += part.implicitWidth + (i > 0 ? columnSpacing : 0);
        }
        return sum;
    }

    columns: stacked ? 1 : Math.max(1, parts.count)
    columnSpacing: 10
    horizontalItemAlignment: Grid.AlignHCenter

    Repeater {
        id: parts
        model: line.increments

        Row {
            id: increment
            required property var modelData
            required property int index
            readonly property color textColor: modelData.dark ? line.darkColor : "black"
            spacing: 10

            Text {
                objectName: "analysisLabel." + line.rowId + "." + increment.index
                text: increment.modelData.label
                color: increment.textColor
                font.pixelSize: 15
            }
            Text {
                objectName: "analysisGain." + line.rowId + "." + increment.index
                text: increment.modelData.gain
                color: increment.textColor
                font.pixelSize: 15
            }
        }
    }
}
