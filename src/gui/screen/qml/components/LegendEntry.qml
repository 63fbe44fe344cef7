import QtQuick
import Drovank

// A legend entry of a breakdown: a square of the contribution's colour, then its title above
// its value, in the small legend type.
Row {
    id: entry

    required property color color
    required property string title
    required property string value

    spacing: Theme.smallGap

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.legendSquare
        height: Theme.legendSquare
        color: entry.color
    }

    Column {
        SelectableText {
            text: entry.title
            pixelSize: Theme.legendSize
        }
        SelectableText {
            text: entry.value
            pixelSize: Theme.legendSize
        }
    }
}
