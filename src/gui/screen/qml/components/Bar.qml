import QtQuick
import Drovank

// One bar of a breakdown or damage row. The width comes as computed, unclamped: a negative or
// NaN width draws nothing and takes no room. A new width or colour eases in from the old one.
Item {
    id: bar

    required property real barWidth
    required property color color

    implicitWidth: fill.width
    implicitHeight: Theme.barHeight

    Rectangle {
        id: fill
        objectName: "barFill"
        // NaN > 0 is false, so NaN lands on 0 as well.
        width: bar.barWidth > 0 ? bar.barWidth : 0
        height: parent.height
        color: bar.color
        visible: width > 0

        Behavior on width {
            NumberAnimation {
                duration: Theme.barDuration
                easing.type: Easing.InQuad
            }
        }
        Behavior on color {
            ColorAnimation {
                duration: Theme.barDuration
                easing.type: Easing.InQuad
            }
        }
    }
}
