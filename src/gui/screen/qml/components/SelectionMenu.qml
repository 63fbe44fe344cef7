pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Drovank

// The menu of a text someone selects from: copying and selecting all, nothing else. What the
// entries do is the text's (SelectionEditor, BlockSelection).
Menu {
    id: menu

    // The window's accent where the menu opens, which the selection is drawn in.
    readonly property color accent: Material.accent

    signal copyChosen()
    signal selectAllChosen()

    Material.elevation: 0

    MenuItem {
        id: copyItem
        objectName: "copyItem"
        text: Theme.copyLabel
        HighlightFace {
            control: copyItem
            pressed: copyItem.pressed
            active: copyItem.down || copyItem.highlighted
        }
        onTriggered: menu.copyChosen()
    }
    MenuItem {
        id: selectAllItem
        objectName: "selectAllItem"
        text: Theme.selectAllLabel
        HighlightFace {
            control: selectAllItem
            pressed: selectAllItem.pressed
            active: selectAllItem.down || selectAllItem.highlighted
        }
        onTriggered: menu.selectAllChosen()
    }
}
