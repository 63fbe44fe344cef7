pragma ComponentBehavior: Bound
import QtQuick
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

    // What assistive tools call the page: its title. (The popup's own item, which has the
    // focus, is the content's parent.)
    onAboutToShow: videoPage.contentItem.parent.Accessible.name = videoPage.feed.titleText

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
            // Qt 6.4 leaves a button's own press action unanswered.
            Accessible.onPressAction: back.clicked()
            // Return and Enter press it as Space does.
            Keys.onReturnPressed: back.clicked()
            Keys.onEnterPressed: back.clicked()
            onClicked: videoPage.close()

            HighlightFace {
                control: back
                pressed: back.pressed
            }
            FocusFrame {
                around: back
                margins: Theme.smallGap
                shown: back.visualFocus
                color: back.Material.foreground
            }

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

    // A list of the grid's rows, so only the rows in view (and a little beyond) have their
    // cards made: a long list opens at once and scrolls without making every card. A row
    // holds as many cards as the grid has columns, each at its own height; the row is as
    // tall as its tallest card. A row that leaves the view is kept for the next one to come
    // in, which only changes its cards' texts. A list view drags with the mouse like a finger.
    ListView {
        id: body
        objectName: "videoBody"

        readonly property var geometry: videoPage.feed.grid(width)
        readonly property int columns: geometry.columns
        // What a card place past the end of the last row shows: nothing, it is hidden.
        readonly property var noCard: ({
                index: -1,
                title: "",
                user: "",
                image: "",
                videoLink: "",
                description: "",
                buildLink: "",
                showDescription: false,
                showOpenBuild: false
            })

        // The row at the top of the view (the next one when the top is between two rows).
        function topRow(): int {
            const x = geometry.gap + geometry.cardWidth / 2;
            const row = indexAt(x, contentY);
            return row >= 0 ? row : indexAt(x, contentY + spacing + 1);
        }

        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: videoPage.feed.videos
        reuseItems: true
        topMargin: geometry.rowSpacing
        bottomMargin: geometry.rowSpacing
        spacing: geometry.rowSpacing
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        // A new column count regroups the rows: the row that holds the first card in view
        // stays in view.
        onColumnsChanged: {
            const row = videoPage.feed.videos.regroup(columns, topRow());
            if (row > 0)
                positionViewAtIndex(row, ListView.Beginning);
        }
        Component.onCompleted: videoPage.feed.videos.regroup(columns, 0)

        delegate: Row {
            id: gridRow

            required property var videos

            x: body.geometry.gap
            spacing: body.geometry.gap

            Repeater {
                model: body.columns

                delegate: VideoCard {
                    required property int index
                    readonly property var video: gridRow.videos[index] ?? body.noCard

                    objectName: "videoCard." + video.index
                    visible: video.index >= 0
                    width: body.geometry.cardWidth
                    height: implicitHeight
                    title: video.title
                    user: video.user
                    image: video.image
                    videoLink: video.videoLink
                    description: video.description
                    buildLink: video.buildLink
                    showDescription: video.showDescription
                    showOpenBuild: video.showOpenBuild
                    openVideoLabel: videoPage.feed.openVideoLabel
                    openBuildLabel: videoPage.feed.openBuildLabel
                    fill: Page.primaryColor
                    onOpenRequested: link => videoPage.feed.open(link)
                }
            }
        }
    }
}
