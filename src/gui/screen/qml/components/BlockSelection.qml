import QtQuick
import Drovank

// What makes a painted text (TextBlock, LegendBlock) selectable, as SelectableText is: made by
// the block at its first selection (a press and hold or a right click, see HoldToSelect), it
// lays a read-only editor over the text showing the text's styled form; the painted text hides
// while the editor lives.
QtObject {
    id: selection

    // The painted text: its markup, plainText, color, pixelSize and bold are read when selecting
    // starts, so no binding keeps the styled text up to date. It has the selecting and menu
    // properties this sets.
    required property var block
    property SelectionEditor editor: null

    function start(position: point, selectWord: bool) {
        if (!editor) {
            const made = Qt.createComponent("SelectionEditor.qml").createObject(selection.block, {
                shownText: selection.block.markup,
                shownColor: selection.block.color,
                pixelSize: selection.block.pixelSize,
                bold: selection.block.bold,
                plainWrapMode: Text.Wrap,
                styled: true,
                accessibleName: selection.block.plainText,
                width: selection.block.width
            }) as SelectionEditor;
            made.finished.connect(selection.stop);
            editor = made;
            selection.block.menu = made.menu;
            selection.block.selecting = true;
        }
        editor.forceActiveFocus();
        if (selectWord) {
            editor.cursorPosition = editor.positionAt(position.x, position.y);
            editor.selectWord();
        }
        editor.menu.popup(editor, position);
    }

    function stop() {
        if (!editor)
            return;
        editor.destroy();
        editor = null;
        selection.block.menu = null;
        selection.block.selecting = false;
    }
}
