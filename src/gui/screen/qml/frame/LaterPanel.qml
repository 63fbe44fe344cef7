import QtQuick
import Drovank

// The place of a panel in a page column that is made only once the window has shown its first
// frame: a panel below the fold at start-up need not hold that frame back. Until then, and
// while the panel is hidden, the place has no height and the column skips it.
ChosenItem {
    id: place

    required property Component laterPanel
    // The panel is still to be made (the tests wait for every place to say false).
    readonly property bool laterPending: item === null

    component: null
    itemFillsWidth: true
    height: item && item.visible ? item.height : 0

    Connections {
        target: place.Window.window
        enabled: place.laterPending

        function onFrameSwapped() {
            making.start();
        }
    }

    // Made after the swap rather than inside it: the frame is out, and the render loop and
    // whatever else waits on the swap are done with it first.
    Timer {
        id: making
        interval: 0
        onTriggered: place.component = place.laterPanel
    }
}
