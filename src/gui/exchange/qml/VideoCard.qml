import QtQuick
import Drovank

// One recommended video: its thumbnail (a placeholder when there is none or it does not load),
// title, user, "Open Video", and, as the card's parts say, the description and "Open Build".
Rectangle {
    id: card

    required property string title
    required property string user
    required property url image
    required property string videoLink
    required property string description
    required property string buildLink
    required property bool showDescription
    required property bool showOpenBuild
    required property string openVideoLabel
    required property string openBuildLabel
    required property color fill

    signal openRequested(string link)

    implicitHeight: content.implicitHeight + 2 * Theme.padding
    radius: Theme.cardRadius
    color: Theme.cardColor
    border.color: Theme.cardBorder

    Column {
        id: content
        x: Theme.padding
        y: Theme.padding
        width: card.width - 2 * Theme.padding
        spacing: Theme.smallGap

        Item {
            objectName: "thumbnail"
            width: Math.min(content.width, thumbnail.ready ? thumbnail.implicitWidth : 320)
            height: thumbnail.ready ? width * thumbnail.implicitHeight / thumbnail.implicitWidth
                                    : width * 9 / 16

            Image {
                id: thumbnail
                readonly property bool ready: status === Image.Ready && implicitWidth > 0
                anchors.fill: parent
                visible: ready
                source: card.image
                fillMode: Image.PreserveAspectFit
            }
            Rectangle {
                objectName: "thumbnailPlaceholder"
                anchors.fill: parent
                visible: !thumbnail.ready
                color: "#e0e0e0"

                LineIcon {
                    anchors.centerIn: parent
                    name: "video"
                    color: "#9e9e9e"
                    size: 48
                }
            }
        }
        SelectableText {
            objectName: "cardTitle"
            width: parent.width
            text: card.title
            bold: true
            wrapMode: Text.Wrap
        }
        SelectableText {
            objectName: "cardUser"
            width: parent.width
            text: card.user
            pixelSize: Theme.legendSize + 1
            wrapMode: Text.Wrap
        }
        ActionButton {
            objectName: "openVideoButton"
            width: parent.width
            iconName: "video"
            text: card.openVideoLabel
            fill: card.fill
            onClicked: card.openRequested(card.videoLink)
        }
        SelectableText {
            objectName: "cardDescription"
            width: parent.width
            visible: card.showDescription
            text: card.description
            wrapMode: Text.Wrap
        }
        ActionButton {
            objectName: "openBuildButton"
            width: parent.width
            visible: card.showOpenBuild
            iconName: "build"
            text: card.openBuildLabel
            fill: card.fill
            onClicked: card.openRequested(card.buildLink)
        }
    }
}
