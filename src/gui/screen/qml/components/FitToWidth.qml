import QtQuick

// Shows its content at its natural size when there is room and scales it down as a whole,
// never up, when the width is narrower.
Item {
    id: fit

    default property alias content: box.data
    readonly property real contentWidth: box.childrenRect.x + box.childrenRect.width
    readonly property real contentHeight: box.childrenRect.y + box.childrenRect.height
    readonly property real factor: contentWidth > 0 ? Math.min(1, width / contentWidth) : 1

    implicitWidth: contentWidth
    implicitHeight: contentHeight * factor

    Item {
        id: box
        width: fit.contentWidth
        height: fit.contentHeight
        scale: fit.factor
        transformOrigin: Item.TopLeft
    }
}
