import QtQuick
import Drovank

// What makes a painted text (TextBlock, LegendBlock) selectable, as SelectableText is: made by
// the block at its first selection (a press and hold or a right click, see HoldToSelect). The
// block draws the selection itself, every word where it stands (PaintedText); this gives it the
// menu, which opens as selecting starts or goes on and when the block asks for it (the Menu key,
// Shift+F10), and ends selecting when the focus leaves for anything but that menu, which hands
// it back as it closes.
QtObject {
    id: selection

    // The painted text; it has the `menu` property this sets while selecting.
    required property var block
    property SelectionMenu menu: null

    function start(position: point, selectWord: bool) {
        if (!menu) {
            const made = Qt.createComponent("SelectionMenu.qml").createObject(selection.block) as SelectionMenu;
            made.copyChosen.connect(selection.block.copy);
            made.selectAllChosen.connect(selection.block.selectAll);
            made.aboutToHide.connect(selection.menuClosing);
            menu = made;
            selection.block.menu = made;
        }
        selection.block.beginSelecting(position, selectWord);
        menu.popup(selection.block, position);
        // The window's accent, which the menu has while it stands over the block.
        selection.block.selectionColor = menu.accent;
    }

    function stop() {
        selection.block.endSelecting();
    }

    // Closed by Escape or by an entry, the menu hands the keys back to the block at once (not
    // after its fade), where selecting goes on; a press elsewhere has ended it already.
    function menuClosing() {
        // (A menu closing as its window goes outlives the selection.)
        if (!selection)
            return;
        if (selection.block.selecting && !selection.block.activeFocus)
            selection.block.forceActiveFocus(Qt.PopupFocusReason);
    }

    readonly property Connections watch: Connections {
        target: selection.block
        function onActiveFocusChanged() {
            if (!selection.block.activeFocus && !(selection.menu && selection.menu.visible))
                selection.block.endSelecting();
        }
        function onMenuRequested(at: point) {
            selection.menu?.popup(selection.block, at);
        }
        function onSelectingChanged() {
            if (selection.block.selecting || !selection.menu)
                return;
            // Done: the menu goes with it, as the block's other selecting parts do.
            const done = selection.menu;
            selection.menu = null;
            selection.block.menu = null;
            done.close();
            done.destroy();
        }
    }
}
