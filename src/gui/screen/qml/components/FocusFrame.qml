import QtQuick
import Drovank

// A frame round its parent, drawn while `shown` (while the keyboard has the control): the
// style's own focus fill is not drawn by the software renderer.
Rectangle {
    property bool shown: false

    anchors.fill: parent
    visible: shown
    color: "transparent"
    radius: 2
    border.width: Theme.focusBorder
}
