pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// A full-width frame whose content scrolls sideways, with a visible scroll bar, once it is
// wider than the frame: by a sideways drag of the content or of the scroll bar, by a sideways
// wheel or touchpad, or by the wheel with Shift held. Vertical drags and plain wheel turns go
// on to the page's own scrolling.
//
// Every damage row, stat line and breakdown is one of these, and a character change makes
// dozens anew: the frame is a plain item with pointer handlers rather than a Flickable.
//
// The scroll bar's handle is at least `minHandle` wide and runs the whole track: at its left
// end with the content at its start, at its right end with the content at its end, so however
// wide the content, the handle can be seen and gripped, and a drag of it keeps under the
// pointer.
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

    // One key press's scroll, a tenth of the frame's width and at least 40 px, in a direction
    // (-1 back, 1 on); false where the content fits and there is nothing to scroll.
    function scrollStep(direction: int): bool {
        if (!overflows)
            return false;
        scrollTo(contentX + direction * Math.max(40, width / 10));
        return true;
    }

    // The handle: its width, and how far it travels along the track.
    readonly property real minHandle: 16
    readonly property real handleWidth: overflows ? Math.min(width, Math.max(minHandle,
                                                                             width * width / contentWidth))
                                                  : 0
    readonly property real handleTravel: Math.max(0, width - handleWidth)

    onMaxContentXChanged: scrollTo(contentX)

    implicitWidth: column.implicitWidth
    // Under the content: 2 px, the 4 px scroll bar, 2 px.
    implicitHeight: column.implicitHeight + (overflows ? 8 : 0)
    clip: overflows

    Column {
        id: column
        x: -frame.contentX

        // A drag of the content itself; on the column, so a drag of the scroll bar below it
        // is the scroll bar's alone.
        DragHandler {
            id: drag
            property real startX: 0
            target: null
            enabled: frame.overflows
            yAxis.enabled: false
            onActiveChanged: if (active) startX = frame.contentX
            onTranslationChanged: if (active) frame.scrollTo(startX - translation.x)
        }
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

    // Shift turns the wheel sideways, as it does in any view that scrolls both ways.
    WheelHandler {
        enabled: frame.overflows
        orientation: Qt.Vertical
        acceptedModifiers: Qt.ShiftModifier
        target: null
        onWheel: (event) => {
            const dy = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 2;
            frame.scrollTo(frame.contentX - dy);
        }
    }

    // The scroll bar: where the visible part lies in the whole. It follows a drag, the strip it
    // runs in and a few pixels above taken as its grip, and thickens upwards while pointed at.
    // The grip is made once the content overflows with the frame's width settled (a frame
    // overflows for a moment while it is laid out); most frames never do.
    property Item scrollGrip: null
    function makeGrip() {
        if (overflows && !scrollGrip)
            scrollGrip = gripMaker.createObject(frame) as Item;
    }
    function gripLater() {
        if (overflows && !scrollGrip)
            Qt.callLater(makeGrip); // qmllint disable
    }
    onOverflowsChanged: gripLater()
    Component.onCompleted: gripLater()
    Component {
        id: gripMaker
        Item {
            objectName: "horizontalScrollGrip"
            visible: frame.overflows
            y: column.implicitHeight - 6
            width: frame.width
            height: frame.height - y

            DragHandler {
                id: thumbDrag
                property real startX: 0
                target: null
                yAxis.enabled: false
                onActiveChanged: if (active) startX = frame.contentX
                // The content moves as far along its scroll as the handle does along its
                // travel.
                onTranslationChanged: {
                    if (active && frame.handleTravel > 0)
                        frame.scrollTo(startX + translation.x * frame.maxContentX
                                       / frame.handleTravel);
                }
            }
            HoverHandler {
                id: thumbHover
            }
            Binding {
                target: scrollBar
                property: "held"
                value: thumbDrag.active || thumbHover.hovered
            }
        }
    }
    Rectangle {
        id: scrollBar
        objectName: "horizontalScrollBar"
        // Pointed at or dragged, set by the grip.
        property bool held: false
        visible: frame.overflows
        y: column.implicitHeight + 6 - height
        x: frame.maxContentX > 0 ? frame.contentX / frame.maxContentX * frame.handleTravel : 0
        width: frame.handleWidth
        height: held ? 6 : 4
        radius: height / 2
        color: Theme.scrollBarColor
    }
}
