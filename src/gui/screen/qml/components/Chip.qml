import QtQuick
import QtQuick.Controls.Material
import Drovank

// A filter chip. It shows what `selected` says and never flips itself: a tap (or Space or
// Return) reports the state it asks for, and the owner decides what to show next.
Rectangle {
    id: chip

    required property string text
    required property bool selected

    signal toggled(bool selected)

    function ask() {
        chip.toggled(!chip.selected);
    }

    implicitWidth: content.implicitWidth + 2 * Theme.chipPadding
    implicitHeight: Theme.chipHeight
    radius: height / 2
    color: selected ? Qt.rgba(Material.accent.r, Material.accent.g, Material.accent.b, 0.25)
                    : Theme.chipColor
    border.width: activeFocus ? Theme.focusBorder : 1
    border.color: activeFocus || selected ? Material.accent : Theme.chipBorder

    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: chip.text
    Accessible.checkable: true
    Accessible.checked: chip.selected
    Accessible.onPressAction: chip.ask()
    Accessible.onToggleAction: chip.ask()
    Keys.onSpacePressed: chip.ask()
    Keys.onReturnPressed: chip.ask()
    Keys.onEnterPressed: chip.ask()

    TapHandler {
        onTapped: chip.ask()
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.smallGap

        Text {
            objectName: "chipCheck"
            visible: chip.selected
            text: "\u2713"
            font.pixelSize: Theme.textSize
            color: Theme.textColor
        }
        Text {
            text: chip.text
            font.pixelSize: Theme.textSize
            color: Theme.textColor
        }
    }
}
