// The options are made in this file's context only, so they may call the dialog by its id.
pragma ComponentBehavior: Bound

import QtQuick
import Drovank

// The weapon picker: the weapons of the current character's type, "Custom" last.
PickerDialog {
    id: dialog
    objectName: "weaponPicker"
    flatElevation: Page.softwareRenderer
    onPicked: optionId => Page.act(dialog.pickAction, optionId)

    // 400 x 150: the pictured card and the 200-wide name, spread evenly across the row.
    delegate: PickerOption {
        id: option
        chosen: option.modelData.id === dialog.currentId
        boxHeight: 150
        readonly property real gap: (boxWidth - card.width - name.width) / 3
        onTapped: dialog.choose(option.modelData.id)

        PickerCard {
            id: card
            x: option.gap
            anchors.verticalCenter: parent.verticalCenter
            pictureSize: 140
            source: option.modelData.image
        }
        Text {
            id: name
            x: card.x + card.width + option.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            text: option.modelData.text
            color: "black"
            font.pixelSize: 20
            wrapMode: Text.Wrap
        }
    }
}
