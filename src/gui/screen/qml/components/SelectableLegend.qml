import QtQuick
import Drovank

// A breakdown's legend (LegendBlock) in the legend type, selectable as a SelectableText is
// (see BlockSelection).
LegendBlock {
    id: legend

    // Set by the selection while its editor lives.
    property bool selecting: false
    property QtObject menu: null
    // Made at the first selection (typed loosely: naming its type here would load its file,
    // and the editor's, with every block's).
    property var selection: null

    color: Theme.textColor
    pixelSize: Theme.legendSize
    squareSize: Theme.legendSquare
    squareGap: Theme.smallGap
    spacing: Theme.gap
    textShown: !selecting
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
