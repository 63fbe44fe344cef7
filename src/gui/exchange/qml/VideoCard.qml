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

    // The width the thumbnail is decoded at, in device pixels: the widest it can be shown at
    // (a picture is never scaled up). After a resize the width settles before the picture is
    // fetched again at it.
    readonly property int wantedDecodeWidth: Math.ceil(content.width * Screen.devicePixelRatio)
    property int decodeWidth: 0

    signal openRequested(string link)

    onWantedDecodeWidthChanged: {
        if (decodeWidth > 0)
            resizeSettles.restart();
        else
            decodeWidth = wantedDecodeWidth;
    }
    Component.onCompleted: decodeWidth = wantedDecodeWidth

    implicitHeight: content.implicitHeight + 2 * Theme.padding
    radius: Theme.cardRadius
    color: Theme.cardColor
    border.color: Theme.cardBorder

    Timer {
        id: resizeSettles
        interval: 250
        onTriggered: card.decodeWidth = card.wantedDecodeWidth
    }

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
                objectName: "thumbnailImage"
                readonly property bool ready: status === Image.Ready && implicitWidth > 0
                anchors.fill: parent
                visible: ready
                // A width alone: the picture comes at that many pixels at most, and shows at
                // its own size in pixels, as a picture without one would.
                sourceSize.width: card.decodeWidth
                source: card.decodeWidth > 0 ? card.image : ""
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
