import QtQuick

// A picture fitted on a white card with rounded corners, with the card's margin of 4 around.
// The shadow is a plain offset shape, which every renderer draws.
Item {
    id: card

    required property url source
    required property real pictureSize

    width: pictureSize + 8
    height: pictureSize + 8

    Rectangle {
        x: 4
        y: 5
        width: card.pictureSize
        height: card.pictureSize
        radius: 10
        color: "#33000000"
    }
    Rectangle {
        x: 4
        y: 4
        width: card.pictureSize
        height: card.pictureSize
        radius: 10
        color: "white"

        Image {
            anchors.fill: parent
            source: card.source
            fillMode: Image.PreserveAspectFit
            sourceSize.width: card.pictureSize * 2
            sourceSize.height: card.pictureSize * 2
            asynchronous: false
            smooth: true
            mipmap: true
        }
    }
}
