import QtQuick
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

    // The keyboard starts on the current character's entry, marked when a key opened the drawer.
    onOpened: list.focusEntry()

    // The entries, and their file, are made the first time the drawer shows, opened or dragged
    // out: the first frame has no use for them.
    property bool shownOnce: false
    onAboutToShow: shownOnce = true

    // Assistive tools name the drawer after the button that opens it, on the popup's own item.
    // That item is made by the popup, so nothing can declare `Accessible.name` on it: its
    // attached object is reached through the item instead.
    readonly property var texts: Page.texts
    readonly property string accessibleName: texts["Menu"] ?? "Menu"
    readonly property Item carrier: contentItem ? contentItem.parent : null
    function nameCarrier() {
        if (carrier)
            carrier.Accessible.name = accessibleName;
    }
    onCarrierChanged: nameCarrier()
    onAccessibleNameChanged: nameCarrier()

    // A plain Flickable underneath, so the mouse drags it like a finger.
    ListView {
        id: list

        // The first marked entry, or the first entry when none is.
        function focusEntry() {
            let first = -1;
            for (let i = 0; i < count; ++i) {
                positionViewAtIndex(i, ListView.Contain);
                const row = itemAtIndex(i);
                if (!row || !row.isEntry)
                    continue;
                if (first < 0)
                    first = i;
                if (row.selected) {
                    row.takeFocus(Qt.PopupFocusReason);
                    return;
                }
            }
            if (first >= 0)
                itemAtIndex(first).takeFocus(Qt.PopupFocusReason);
        }

        objectName: "drawerList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: drawer.shownOnce ? Page.panel("drawer") : null
        // Named by URL: the entries' file is loaded with them, not with the window.
        delegate: drawer.shownOnce ? Qt.createComponent("DrawerRow.qml") : null
        ScrollBar.vertical: ScrollBar {}
    }

    // Tab does not scroll the list to the entry it reaches.
    FocusFollower {
        flickables: [list]
    }
}
