import QtQuick
import Drovank

// A full-width frame whose content scrolls sideways, with a visible scroll bar, once it is
// wider than the frame: by a sideways drag or a sideways wheel. Vertical drags go on to the
// page's own scrolling.
//
// Every damage row, stat line and breakdown is one of these, and a character change makes
// dozens anew: the frame is a plain item with two pointer handlers rather than a Flickable.
Item {
    id: frame

    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property real contentWidth: column.implicitWidth
    readonly property real maxContentX: Math.max(0, contentWidth - width)
    readonly property bool overflows: contentWidth > width
    // How far the content is moved left.
    property real contentX: 0

    function scrollTo(x: real) {
        contentX = Math.max(0, Math.min(maxContentX, x));
    }

    onMaxContentXChanged: scrollTo(contentX)

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight + (overflows ? scrollBar.height + 4 : 0)
    clip: overflows

    Column {
        id: column
        x: -frame.contentX
    }

    DragHandler {
        id: drag
        property real startX: 0
        target: null
        enabled: frame.overflows
        yAxis.enabled: false
        onActiveChanged: if (active) startX = frame.contentX
        onTranslationChanged: if (active) frame.scrollTo(startX - translation.x)
    }

    WheelHandler {
        enabled: frame.overflows
        orientation: Qt.Horizontal
        target: null
        onWheel: (event) => {
            const dx = event.pixelDelta.x !== 0 ? event.pixelDelta.x : event.angleDelta.x / 2;
            frame.scrollTo(frame.contentX - dx);
        }
    }

    // The scroll bar: where the visible part lies in the whole.
    Rectangle {
        id: scrollBar
        objectName: "horizontalScrollBar"
        visible: frame.overflows
        y: column.implicitHeight + 2
        x: frame.overflows ? frame.contentX / frame.contentWidth * frame.width : 0
        width: frame.overflows ? frame.width * frame.width / frame.contentWidth : 0
        height: 4
        radius: 2
        color: Theme.scrollBarColor
    }
}
