import QtQuick
import Drovank

// A TextBlock (pieces of coloured runs, wrapping between pieces) that turns selectable as a
// SelectableText does (see BlockSelection).
TextBlock {
    id: block

    // Set by the selection while its editor lives.
    property bool selecting: false
    property QtObject menu: null
    // Made at the first selection (typed loosely: naming its type here would load its file,
    // and the editor's, with every block's).
    property var selection: null

    color: Theme.textColor
    pixelSize: Theme.textSize
    textShown: !selecting
    Accessible.role: Accessible.StaticText
    Accessible.name: block.plainText

    function startSelecting(position: point, selectWord: bool) {
        if (!selection)
            selection = Qt.createComponent("BlockSelection.qml").createObject(block, {
                block: block
            });
        selection.start(position, selectWord);
    }
    function stopSelecting() {
        if (selection)
            selection.stop();
    }
}
