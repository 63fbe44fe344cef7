import QtQuick
import Drovank

// A breakdown's legend (LegendBlock) in the legend type, selectable as a SelectableText is
// (see BlockSelection).
LegendBlock {
    id: legend

    readonly property bool selecting: selection.editor !== null
    readonly property QtObject menu: selection.editor ? selection.editor.menu : null

    color: Theme.textColor
    pixelSize: Theme.legendSize
    squareSize: Theme.legendSquare
    squareGap: Theme.smallGap
    spacing: Theme.gap
    textShown: !selecting
    Accessible.role: Accessible.StaticText
    Accessible.name: legend.plainText

    function startSelecting(position: point, selectWord: bool) {
        selection.start(position, selectWord);
    }
    function stopSelecting() {
        selection.stop();
    }

    BlockSelection {
        id: selection
        block: legend
    }
}
