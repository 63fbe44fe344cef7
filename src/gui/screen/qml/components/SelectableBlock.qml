import QtQuick
import Drovank

// A TextBlock (pieces of coloured runs, wrapping between pieces) that turns selectable as a
// SelectableText does (see BlockSelection).
TextBlock {
    id: block

    readonly property bool selecting: selection.editor !== null
    readonly property QtObject menu: selection.editor ? selection.editor.menu : null

    color: Theme.textColor
    pixelSize: Theme.textSize
    textShown: !selecting
    Accessible.role: Accessible.StaticText
    Accessible.name: block.plainText

    function startSelecting(position: point, selectWord: bool) {
        selection.start(position, selectWord);
    }
    function stopSelecting() {
        selection.stop();
    }

    BlockSelection {
        id: selection
        block: block
    }
}
