import QtQuick
import QtQuick.Controls.Material
import Drovank

// One row of the drawer, drawn by its kind: "card" is the header (the current character's
// icon in a circle, its name, its English name), "header" a shaded bold heading of a group,
// "text" an entry that runs its action when tapped, marked while it is the current choice.
// Entries take the keyboard: Tab and the arrow keys move between them, Return or Space taps.
Item {
    id: row

    required property int index
    required property string rowId
    required property string kind
    // A heading's or entry's text; the card's caption (the name), its shown name (the English
    // name) and its picture; an entry's action and whether it is the current choice.
    required property string text
    required property string caption
    required property string shownName
    required property url image
    required property string action
    required property bool selected

    readonly property bool isCard: kind === "card"
    readonly property bool isHeading: kind === "header"
    readonly property bool isEntry: kind === "text"
    readonly property ListView view: ListView.view as ListView

    // Gives the keyboard focus to this row when it is an entry, for `reason`: Tab's when the
    // arrow keys move it, a popup's when the drawer hands it over as it opens (the mark then
    // follows the press that opened the drawer).
    function takeFocus(reason: int): bool {
        if (!row.isEntry)
            return false;
        entry.forceActiveFocus(reason);
        return true;
    }

    // Moves the keyboard focus to the next entry up (-1) or down (+1), skipping the rest.
    function moveFocus(step: int) {
        for (let i = row.index + step; i >= 0 && i < row.view.count; i += step) {
            row.view.positionViewAtIndex(i, ListView.Contain);  // so that its delegate exists
            const next = row.view.itemAtIndex(i) as DrawerRow;
            if (next && next.takeFocus(Qt.TabFocusReason))
                return;
        }
    }

    objectName: rowId
    width: view ? view.width : 0
    height: isCard ? 164 : isHeading ? 32 : 48

    Rectangle {
        objectName: "drawerHeader"
        anchors.fill: parent
        visible: row.isCard
        color: Page.primaryColor

        CircleImage {
            id: icon
            x: 16
            y: 16
            width: 72
            height: 72
            source: row.image
        }
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: icon.bottom
            anchors.margins: 16
            anchors.topMargin: 8
            spacing: 2

            Label {
                width: parent.width
                text: row.caption
                color: "white"
                font.pixelSize: Theme.textSize
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                width: parent.width
                text: row.shownName
                color: "white"
                font.pixelSize: Theme.legendSize + 1
                elide: Text.ElideRight
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: row.isHeading
        color: "#eeeeee"

        Text {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            font.pixelSize: Theme.textSize - 1
            font.bold: true
            color: Theme.textColor
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: row.text
            // Only a group's title is a heading; the other rows' hidden copy is no node.
            Accessible.ignored: !row.isHeading
        }
    }

    ItemDelegate {
        id: entry
        objectName: "drawerEntry"
        anchors.fill: parent
        visible: row.isEntry
        enabled: row.isEntry
        // A control reads "&" as a keyboard mnemonic: doubled, it shows as itself.
        text: row.text.replace(/&/g, "&&")
        highlighted: row.selected
        leftPadding: 16
        font.pixelSize: Theme.textSize
        font.bold: row.selected
        Material.foreground: row.selected ? Page.primaryColor : Theme.textColor
        focusPolicy: Qt.StrongFocus
        // A plain background with a focus frame: Material's ripple, which would mark the
        // keyboard focus, spills over the header under the software renderer.
        background: Rectangle {
            color: entry.down ? "#d6d6d6" : entry.highlighted ? "#e0e0e0"
                                                               : entry.hovered ? "#f2f2f2"
                                                                               : "transparent"
            border.width: entry.KeyMark.shown ? Theme.focusBorder : 0
            border.color: Page.primaryColor
        }
        Accessible.role: Accessible.MenuItem
        Accessible.name: row.text
        Accessible.ignored: !row.isEntry
        // The control's own check state, which it hands its accessible state whenever an
        // assistive tool starts to listen; a tap leaves it to the row.
        checkable: true
        checked: row.selected
        Accessible.checkable: true
        Accessible.checked: row.selected
        // Qt 6.4 leaves a button's own press action unanswered.
        Accessible.onPressAction: entry.clicked()
        Keys.onReturnPressed: entry.clicked()
        Keys.onEnterPressed: entry.clicked()
        Keys.onUpPressed: row.moveFocus(-1)
        Keys.onDownPressed: row.moveFocus(1)
        onClicked: {
            entry.checked = Qt.binding(() => row.selected);
            Page.act(row.action);
        }
    }
}
