import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Drovank

// The side drawer: the current character, the ten characters, the three languages and the
// links, as its panel lists them. Nothing in it closes it; its size is the window's business.
Drawer {
    id: drawer

    objectName: "drawer"
    focus: true
    // Material's drawer background is a layer with a shadow effect whatever the elevation.
    background.layer.enabled: !Page.softwareRenderer && position > 0

    // The keyboard starts on the current character's entry.
    onOpened: list.focusEntry()

    // Assistive tools name the drawer after the button that opens it, on the popup's own item.
    readonly property var texts: Page.texts
    readonly property string accessibleName: texts["Menu"] ?? "Menu"
    readonly property Item carrier: contentItem ? contentItem.parent : null
    onCarrierChanged: Page.nameForAssistiveTools(carrier, accessibleName)
    onAccessibleNameChanged: Page.nameForAssistiveTools(carrier, accessibleName)

    // A plain Flickable underneath, so the mouse drags it like a finger.
    ListView {
        id: list

        // The first marked entry, or the first entry when none is.
        function focusEntry() {
            let first = -1;
            for (let i = 0; i < count; ++i) {
                positionViewAtIndex(i, ListView.Contain);
                const row = itemAtIndex(i) as DrawerRow;
                if (!row || !row.isEntry)
                    continue;
                if (first < 0)
                    first = i;
                if (row.selected) {
                    row.takeFocus();
                    return;
                }
            }
            if (first >= 0)
                (itemAtIndex(first) as DrawerRow).takeFocus();
        }

        objectName: "drawerList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: Page.panel("drawer")
        delegate: DrawerRow {}
        ScrollBar.vertical: ScrollBar {}
    }

    // Tab does not scroll the list to the entry it reaches.
    FocusFollower {
        flickables: [list]
    }
}
