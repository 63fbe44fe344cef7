import QtQuick

// The place of a panel in a page column that is made only once the window has shown its first
// frame: a panel below the fold at start-up need not hold that frame back. Until then, and
// while the panel is hidden, the place has no height and the column skips it.
Item {
    id: place

    required property Component laterPanel
    property Item made: null
    // The panel is still to be made (the tests wait for every place to say false).
    readonly property bool laterPending: made === null

    height: made && made.visible ? made.height : 0

    Connections {
        target: place.Window.window
        enabled: place.laterPending

        function onFrameSwapped() {
            place.made = place.laterPanel.createObject(place, {
                width: Qt.binding(() => place.width)
            });
        }
    }
}
