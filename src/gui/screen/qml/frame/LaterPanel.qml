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

    // Made once the frame's swap has been told to everyone else: the frame is out first.
    Timer {
        id: soon
        interval: 0
        onTriggered: place.component = Qt.createComponent(place.source)
    }
    Connections {
        target: place.Window.window
        enabled: place.laterPending

        function onFrameSwapped() {
            soon.start();
        }
    }
}
