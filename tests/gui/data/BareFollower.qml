import QtQuick
import Drovank

// A window with one Flickable and a follower, and nothing else that watches the keys: the
// first stop has the focus, the second lies below the fold.
Window {
    width: 300
    height: 200
    visible: true

    Flickable {
        id: flick
        objectName: "flick"
        anchors.fill: parent
        contentHeight: column.height

        Column {
            id: column
            width: parent.width

            Rectangle {
                objectName: "firstStop"
                width: 100
                height: 40
                focus: true
                activeFocusOnTab: true
                color: activeFocus ? "steelblue" : "lightgrey"
            }
            Item {
                width: 100
                height: 400
            }
            Rectangle {
                objectName: "secondStop"
                width: 100
                height: 40
                activeFocusOnTab: true
                color: activeFocus ? "steelblue" : "lightgrey"
            }
        }
    }

    FocusFollower {
        flickables: [flick]
    }
}
