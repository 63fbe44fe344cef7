import QtQuick
import QtQuick.Controls.Material
import Drovank

// A filter chip. It shows what `selected` says and never flips itself: a tap (or Space or
// Return) reports the state it asks for, and the owner decides what to show next.
Rectangle {
    id: chip

    required property string text
    required property bool selected
    // The widest the chip may grow; a longer label wraps onto more lines.
    property real maxWidth: Infinity

    signal toggled(bool selected)

    function ask() {
        chip.toggled(!chip.selected);
    }

    implicitWidth: Math.min(contentWidth + 2 * Theme.chipPadding, maxWidth)
    implicitHeight: Math.max(Theme.chipHeight, contentHeight + 2 * Theme.smallGap)
    radius: Theme.chipHeight / 2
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
        // A press held however long is a tap, as a slow click on a button is (the threshold
        // is a day).
        longPressThreshold: 86400
        onTapped: chip.ask()
    }

    // The check (while selected) and the label stand in line from the left padding, each
    // centred on the chip's height; the chip is as wide as both with the padding each side.
    readonly property real contentWidth: (chip.selected ? check.implicitWidth + Theme.smallGap : 0)
                                         + label.width
    readonly property real contentHeight: Math.max(chip.selected ? check.implicitHeight : 0,
                                                   label.height)

    Text {
        id: check
        objectName: "chipCheck"
        x: Theme.chipPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: chip.selected
        text: "\u2713"
        font.pixelSize: Theme.textSize
        color: Theme.textColor
    }
    Text {
        id: label
        objectName: "chipLabel"
        x: Theme.chipPadding + (chip.selected ? check.implicitWidth + Theme.smallGap : 0)
        // As wide as the label unwrapped, or the room left: it wraps only when it must. The
        // unwrapped width comes from a text of its own; a wrapping text's implicit width
        // changes with the width given it, which would make a binding loop here.
        width: Math.min(Math.ceil(unwrapped.implicitWidth),
                        chip.maxWidth - 2 * Theme.chipPadding
                        - (check.visible ? check.implicitWidth + Theme.smallGap : 0))
        anchors.verticalCenter: parent.verticalCenter
        text: chip.text
        wrapMode: Text.Wrap
        font.pixelSize: Theme.textSize
        color: Theme.textColor
    }

    Text {
        id: unwrapped
        visible: false
        text: chip.text
        font: label.font
    }
}
