import QtQuick
import Drovank

// One option of a picker: a box of boxWidth x boxHeight, scaled down as a whole (never up)
// when the list is narrower, and tapped anywhere to pick it. Children go into the box. The
// keyboard reaches it through the list (see PickerDialog). The current choice stands on a
// tint of the theme's colour, wherever the keyboard is.
Item {
    id: option

    required property var modelData
    property real boxWidth: 400
    required property real boxHeight
    // The option is the current choice.
    property bool chosen: false
    readonly property real fit: Math.min(1, width / boxWidth)
    default property alias content: box.data

    signal tapped()

    objectName: "pickerOption." + modelData.id
    Accessible.role: Accessible.ListItem
    Accessible.name: modelData.text
    Accessible.selectable: true
    Accessible.selected: ListView.isCurrentItem
    Accessible.checkable: true
    Accessible.checked: chosen
    Accessible.onPressAction: option.tapped()
    width: ListView.view ? ListView.view.width : boxWidth
    height: boxHeight * fit

    Rectangle {
        objectName: "pickerChosenMark"
        anchors.fill: parent
        visible: option.chosen
        radius: 4
        color: Page.lightPrimaryColor
    }

    Item {
        id: box
        x: (option.width - width * option.fit) / 2
        width: option.boxWidth
        height: option.boxHeight
        scale: option.fit
        transformOrigin: Item.TopLeft
    }

    MouseArea {
        anchors.fill: parent
        onClicked: option.tapped()
    }
}
