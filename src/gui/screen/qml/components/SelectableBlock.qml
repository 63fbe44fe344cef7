import QtQuick
import Drovank

// A TextBlock (pieces of coloured runs, wrapping between pieces) that turns selectable as a
// SelectableText does: a press and hold or a right click lays a read-only editor over it, made
// only then, with the pieces as styled text.
TextBlock {
    id: block

    readonly property bool selecting: editor !== null
    property SelectionEditor editor: null
    readonly property QtObject menu: editor ? editor.menu : null

    color: Theme.textColor
    pixelSize: Theme.textSize
    textShown: !selecting
    Accessible.role: Accessible.StaticText
    Accessible.name: block.plainText

    function startSelecting(position: point, selectWord: bool) {
        if (!editor) {
            const made = Qt.createComponent("SelectionEditor.qml").createObject(block, {
                shownText: block.markup,
                shownColor: block.color,
                pixelSize: block.pixelSize,
                bold: block.bold,
                plainWrapMode: Text.Wrap,
                styled: true,
                accessibleName: block.plainText,
                width: block.width
            });
            made.finished.connect(block.stopSelecting);
            editor = made as SelectionEditor;
        }
        editor.forceActiveFocus();
        if (selectWord) {
            editor.cursorPosition = editor.positionAt(position.x, position.y);
            editor.selectWord();
        }
        editor.menu.popup(editor, position);
    }

    function stopSelecting() {
        if (!editor)
            return;
        editor.destroy();
        editor = null;
    }

    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        longPressThreshold: Theme.holdToSelect / 1000
        onTapped: (eventPoint, button) => {
            if (button === Qt.RightButton)
                block.startSelecting(eventPoint.position, false);
        }
        onLongPressed: block.startSelecting(point.position, true)
    }
}
