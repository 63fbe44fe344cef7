import QtQuick
import QtQuick.Controls.Material
import Drovank

// A raised button with a line icon and a label, both white, filled with the given colour.
Button {
    id: button

    required property string iconName
    required property color fill

    // The focus frame shows: from Tab, or as a dialog it opened hands the focus back closed
    // by a key.
    readonly property bool keyFocus: button.KeyMark.shown

    // The face's rounded corners.
    readonly property int corner: 4

    Material.foreground: "white"
    focusPolicy: Qt.StrongFocus
    Accessible.name: button.text
    // Qt 6.4 leaves a button's own press action unanswered.
    Accessible.onPressAction: button.clicked()
    // Return and Enter press it as Space does.
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    // The icon and label are drawn over an empty content item, centred in the padded box.
    // Our own face: Material's draws through a shader effect, which the software renderer
    // lacks, and then shows no fill at all. A darker edge below stands in for the raise.
    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 40
        radius: button.corner
        color: Qt.darker(button.fill, 1.35)

        Rectangle {
            width: parent.width
            height: parent.height - 2
            radius: parent.radius
            color: button.down ? Qt.darker(button.fill, 1.2)
                               : button.hovered ? Qt.lighter(button.fill, 1.1) : button.fill
            border.width: button.keyFocus ? Theme.focusBorder : 0
            border.color: "white"
        }

        // The white line alone is lost on a pale fill and on the pale page around the button:
        // a dark ring outside the face, a gap of the page's own colour away from it, stands
        // out against the page, the card and a fill of any theme.
        FocusFrame {
            objectName: "focusRing"
            readonly property int away: Theme.tinyGap + Theme.focusBorder
            around: button.background
            margins: -away
            radius: button.corner + away
            shown: button.keyFocus
            color: "#212121"
        }
    }

    // Sized by what the face holds unshortened, not by the face, whose width follows the button.
    contentItem: Item {
        implicitWidth: icon.implicitWidth + face.spacing + label.implicitWidth
        implicitHeight: Math.max(icon.implicitHeight, label.implicitHeight)
    }

    Row {
        id: face
        x: button.leftPadding + Math.max(0, (button.availableWidth - width) / 2)
        y: button.topPadding + (button.availableHeight - height) / 2
        width: Math.min(button.implicitContentWidth, button.availableWidth)
        spacing: Theme.gap

        LineIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
        }
        Label {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, face.width - icon.width - face.spacing)
            text: button.text
            color: "white"
            font.pixelSize: Theme.textSize
            font.capitalization: Font.MixedCase
            elide: Text.ElideRight
        }
    }
}
