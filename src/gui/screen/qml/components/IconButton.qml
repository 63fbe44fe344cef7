import QtQuick
import QtQuick.Controls
import Drovank

// A flat button: a white icon (by DrawnIcon's name) and a white label on the given colour.
// It reports clicked on a tap, Space, Return or Enter, and names itself by its label.
AbstractButton {
    id: button

    required text
    required property string iconName
    required property color color

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(36, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.padding
    verticalPadding: Theme.smallGap
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    background: Rectangle {
        radius: 4
        color: button.down ? Qt.darker(button.color, 1.2)
                           : button.hovered ? Qt.lighter(button.color, 1.1) : button.color
        border.width: button.visualFocus ? Theme.focusBorder : 0
        border.color: "white"
    }

    contentItem: Row {
        spacing: Theme.gap

        DrawnIcon {
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: button.iconName
            color: "white"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font.pixelSize: Theme.textSize
            color: "white"
        }
    }
}
