import QtQuick
import Drovank

// A breakdown's legend (LegendBlock) in the legend type, selectable as a SelectableText is
// (see BlockSelection).
LegendBlock {
    id: legend

    // The selection's menu while selecting (`selecting` is the block's own).
    property QtObject menu: null
    // Made at the first selection (typed loosely: naming its type here would load its file,
    // and the menu's, with every block's).
    property var selection: null

    color: Theme.textColor
    pixelSize: Theme.legendSize
    squareSize: Theme.legendSquare
    squareGap: Theme.smallGap
    spacing: Theme.gap
    Accessible.role: Accessible.StaticText
    Accessible.name: legend.plainText

    function startSelecting(position: point, selectWord: bool) {
        if (!selection)
            selection = Qt.createComponent("BlockSelection.qml").createObject(legend, {
                block: legend
            });
        selection.start(position, selectWord);
    }
    function stopSelecting() {
        if (selection)
            selection.stop();
    }
}
