import QtQuick
import QtQuick.Controls

// A full-width frame whose content scrolls sideways, with a visible scroll bar, once it is
// wider than the frame. Vertical drags go on to the page's own scrolling.
Flickable {
    id: frame

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight + (scrollBar.visible ? scrollBar.height : 0)
    contentWidth: column.implicitWidth
    contentHeight: column.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    // Content that fits needs no clip, and a clip costs every frame that paints the frame.
    clip: contentWidth > width

    ScrollBar.horizontal: ScrollBar {
        id: scrollBar
        objectName: "horizontalScrollBar"
        policy: frame.contentWidth > frame.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        visible: policy === ScrollBar.AlwaysOn
    }

    Column {
        id: column
    }
}
