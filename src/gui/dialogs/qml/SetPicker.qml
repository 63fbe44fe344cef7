// The options are made in this file's context only, so they may call the dialog by its id.
pragma ComponentBehavior: Bound

import QtQuick
import Drovank

// The set picker of slot "A" or "B": the same 17 sets for both; the current choices are not
// marked, and either slot may pick the other's set (which gives its 4-piece effect).
PickerDialog {
    id: dialog

    property string slot: "A"

    objectName: "setPicker" + slot
    flatElevation: Page.softwareRenderer
    onPicked: optionId => Page.act(dialog.pickAction, optionId)

    // 400 x 110: the pictured card, a gap of 10, then the name, from the start of the row.
    delegate: PickerOption {
        id: option
        chosen: option.modelData.id === dialog.currentId
        boxHeight: 110
        onTapped: dialog.choose(option.modelData.id)

        PickerCard {
            id: card
            anchors.verticalCenter: parent.verticalCenter
            pictureSize: 100
            source: option.modelData.image
        }
        Text {
            x: card.width + 10
            anchors.verticalCenter: parent.verticalCenter
            width: option.boxWidth - x
            text: option.modelData.text
            color: "black"
            font.pixelSize: 20
            wrapMode: Text.Wrap
        }
    }
}
