import QtQuick
import Drovank

// A TextBlock (pieces of coloured runs, wrapping between pieces) that turns selectable as a
// SelectableText does (see BlockSelection).
TextBlock {
    id: block

    // The selection's menu while selecting (`selecting` is the block's own).
    property QtObject menu: null
    // Made at the first selection (typed loosely: naming its type here would load its file,
    // and the menu's, with every block's).
    property var selection: null

    color: Theme.textColor
    pixelSize: Theme.textSize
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
