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

    // It stands out from the page as a dropdown's list does: the style's shadow (elevation 8,
    // a dropdown list's) where the renderer draws it, and a thin card edge under the software
    // renderer, which would drop the shadow's layer and the background with it.
    readonly property bool software: background.GraphicsInfo.api === GraphicsInfo.Software
    Material.elevation: software ? 0 : 8
    Component.onCompleted: {
        const face = menu.background as Rectangle;
        face.border.color = Theme.cardBorder;
        face.border.width = Qt.binding(() => menu.software ? 1 : 0);
    }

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
