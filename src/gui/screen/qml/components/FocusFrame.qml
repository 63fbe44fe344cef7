pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// A frame on the item `around`, drawn while `shown` (while the keyboard has the control): the
// style's own focus fill is not drawn by the software renderer. The frame is made the first
// time it shows, as most controls are never reached by the keyboard; it takes this object's
// objectName, so it can be found among the item's children from then on.
QtObject {
    id: focusFrame

    required property Item around
    property bool shown: false
    property color color: "black"
    property real radius: 2
    // How far the frame stands in from the item's edges (out from them where negative).
    property real margins: 0
    property real topMargin: margins
    property real bottomMargin: margins

    property Item drawn: null
    function draw() {
        if (shown && !drawn && around)
            drawn = maker.createObject(around) as Item;
    }
    onShownChanged: draw()
    Component.onCompleted: draw()

    readonly property Component maker: Component {
        Rectangle {
            objectName: focusFrame.objectName
            anchors.fill: parent
            anchors.margins: focusFrame.margins
            anchors.topMargin: focusFrame.topMargin
            anchors.bottomMargin: focusFrame.bottomMargin
            visible: focusFrame.shown
            color: "transparent"
            radius: focusFrame.radius
            border.width: Theme.focusBorder
            border.color: focusFrame.color
        }
    }
}
