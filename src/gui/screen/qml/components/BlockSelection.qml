import QtQuick
import Drovank

// What makes a painted text (TextBlock, LegendBlock) selectable, as SelectableText is: a press
// and hold or a right click lays a read-only editor over the text, made only then, showing the
// text's styled form; the painted text hides while the editor lives.
TapHandler {
    id: handler

    // The painted text (this handler's parent): its markup, plainText, color, pixelSize and
    // bold are read when selecting starts, so no binding keeps the styled text up to date.
    required property var block
    property SelectionEditor editor: null

    acceptedButtons: Qt.LeftButton | Qt.RightButton
    longPressThreshold: Theme.holdToSelect / 1000
    onTapped: (eventPoint, button) => {
        if (button === Qt.RightButton)
            handler.start(eventPoint.position, false);
    }
    onLongPressed: handler.start(point.position, true)

    function start(position: point, selectWord: bool) {
        if (!editor) {
            const made = Qt.createComponent("SelectionEditor.qml").createObject(handler.block, {
                shownText: handler.block.markup,
                shownColor: handler.block.color,
                pixelSize: handler.block.pixelSize,
                bold: handler.block.bold,
                plainWrapMode: Text.Wrap,
                styled: true,
                accessibleName: handler.block.plainText,
                width: handler.block.width
            });
            made.finished.connect(handler.stop);
            editor = made as SelectionEditor;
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
    }
}
