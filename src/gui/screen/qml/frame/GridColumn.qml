pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Drovank

// One column of the page grid: a vertical stack of panels, placed on the grid by its
// placement ({span, line, offset, takesPanelHeight, scrolls}, from Page.gridLayout). It is
// either as tall as its panels or exactly the panel height, and then may scroll inside it.
Item {
    id: column

    required property var placement
    // The width of one grid segment, the top of the column's line and the panel height H.
    required property real segment
    required property real lineTop
    required property real panelHeight
    default property alias content: stack.data
    readonly property alias flickable: inner
    // The room inside the column's padding, for a panel that fills its column.
    readonly property real innerHeight: height - 2 * Theme.smallGap
    readonly property bool scrolls: placement.scrolls

    x: placement.offset * segment
    y: lineTop
    width: placement.span * segment
    height: placement.takesPanelHeight ? panelHeight : inner.contentHeight

    // A scroll bar only for a column that scrolls (policy off, the bar would never show): made
    // the first time the column scrolls.
    function attachScrollBar() {
        if (column.scrolls && !inner.ScrollBar.vertical)
            inner.ScrollBar.vertical = scrollBarKind.createObject(inner) as ScrollBar;
    }
    onScrollsChanged: attachScrollBar()
    Component.onCompleted: attachScrollBar()

    Component {
        id: scrollBarKind
        ScrollBar {
            id: scrollBar
            objectName: "columnScrollBar"
            policy: column.scrolls ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff

            // The style fades the handle out when idle. Out of sight it leaves the scene: a
            // handle of no opacity draws nothing, yet the renderer repaints its strip, and
            // all beneath it, each time the panels' height moves it.
            Binding {
                target: scrollBar.contentItem
                property: "visible"
                value: scrollBar.contentItem.opacity > 0
            }
        }
    }

    Flickable {
        id: inner
        anchors.fill: parent
        contentWidth: width
        contentHeight: stack.implicitHeight + 2 * Theme.smallGap
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: column.scrolls
        clip: column.scrolls
        Column {
            id: stack
            x: Theme.smallGap
            y: Theme.smallGap
            width: column.width - 2 * Theme.smallGap
            spacing: Theme.gap
        }
    }
}
