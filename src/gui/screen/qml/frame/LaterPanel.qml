import QtQuick
import Drovank

// The place of a panel in a page column that is made only once the window has shown its first
// frame: a panel below the fold at start-up need not hold that frame back. Until then, and
// while the panel is hidden, the place has no height and the column skips it. The panel's file
// is named by URL, so that it is loaded, imports and all, only when the panel is made.
ChosenItem {
    id: place

    required property url source
    // The panel is still to be made (the tests wait for every place to say false).
    readonly property bool laterPending: item === null

    component: null
    itemFillsWidth: true
    height: item && item.visible ? item.height : 0

    Connections {
        target: place.Window.window
        enabled: place.laterPending

        // Made on the event loop's next turn rather than inside the swap: the frame is out,
        // and the render loop and whatever else waits on the swap are done with it first.
        // (Qt.callLater is a method that qmllint cannot see as one.)
        function onFrameSwapped() {
            Qt.callLater(place.make); // qmllint disable
        }
    }

    function make() {
        if (place.component === null)
            place.component = Qt.createComponent(place.source);
    }
}
