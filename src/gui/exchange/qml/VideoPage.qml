pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Drovank

// The recommended videos, over the whole window: an app bar with the back action and the
// title, then the cards in the service's order on a grid whose geometry the feed gives. While
// the list is on its way, a busy indicator; when it fails, a failure text; an empty list, an
// empty body. The back button, Escape or the system's back closes it, and the calculator
// underneath is as it was.
Popup {
    id: videoPage
    objectName: "videoPage"

    // Never set: the page has no result.
    property var dialogResult
    required property VideoFeed feed

    // The opener hangs the page on the window's content, which starts under the calculator's
    // app bar: reach up over it.
    x: 0
    y: parent ? -parent.y : 0
    width: parent ? parent.width : 0
    height: parent ? parent.y + parent.height : 0
    padding: 0
    focus: true
    closePolicy: Popup.CloseOnEscape
    Material.elevation: 0

    background: Rectangle {
        color: "#fafafa"
    }

    ToolBar {
        id: appBar
        objectName: "videoAppBar"
        width: parent.width
        Material.background: Page.primaryColor
        Material.foreground: "white"
        Material.elevation: Page.softwareRenderer ? 0 : 4

        ToolButton {
            id: back
            objectName: "videoBack"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.StrongFocus
            Accessible.name: videoPage.feed.backLabel
            onClicked: videoPage.close()

            contentItem: Item {
                implicitWidth: 24
                implicitHeight: 24

                LineIcon {
                    anchors.centerIn: parent
                    name: "back"
                    size: 24
                }
            }
        }
        Label {
            objectName: "videoTitle"
            anchors.left: back.right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.gap
            text: videoPage.feed.titleText
            color: "white"
            font.pixelSize: Theme.titleSize
            elide: Text.ElideRight
        }
    }

    BusyIndicator {
        objectName: "videoBusy"
        anchors.centerIn: body
        visible: videoPage.feed.loading
        running: visible
    }

    Column {
        objectName: "videoFailure"
        anchors.centerIn: body
        width: Math.min(body.width - 2 * Theme.padding, 480)
        spacing: Theme.smallGap
        visible: videoPage.feed.failed

        Label {
            objectName: "videoFailureText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: videoPage.feed.failureText
            color: Theme.textColor
            font.pixelSize: Theme.textSize
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: videoPage.feed.failureDetail
            color: "#757575"
            font.pixelSize: Theme.legendSize
            wrapMode: Text.Wrap
        }
    }

    // A plain Flickable, so the mouse drags it like a finger.
    Flickable {
        id: body
        objectName: "videoBody"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: grid.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        // Each cell is a card and the gap after it; the row starts with one gap more. The
        // half unit of slack keeps a row whose widths add up to the view's from wrapping
        // on a rounding error; it is far too little for another card.
        Flow {
            id: grid
            objectName: "videoGrid"

            readonly property var geometry: videoPage.feed.grid(body.width)

            width: body.width + 0.5
            leftPadding: geometry.gap
            topPadding: geometry.rowSpacing

            Repeater {
                model: videoPage.feed.videos

                delegate: Item {
                    id: cell

                    required property int index
                    required property string title
                    required property string user
                    required property url image
                    required property string videoLink
                    required property string description
                    required property string buildLink
                    required property bool showDescription
                    required property bool showOpenBuild

                    width: grid.geometry.cardWidth + grid.geometry.gap
                    height: videoCard.height + grid.geometry.rowSpacing

                    VideoCard {
                        id: videoCard
                        objectName: "videoCard." + cell.index
                        width: grid.geometry.cardWidth
                        height: implicitHeight
                        title: cell.title
                        user: cell.user
                        image: cell.image
                        videoLink: cell.videoLink
                        description: cell.description
                        buildLink: cell.buildLink
                        showDescription: cell.showDescription
                        showOpenBuild: cell.showOpenBuild
                        openVideoLabel: videoPage.feed.openVideoLabel
                        openBuildLabel: videoPage.feed.openBuildLabel
                        fill: Page.primaryColor
                        onOpenRequested: link => videoPage.feed.open(link)
                    }
                }
            }
        }
    }
}
