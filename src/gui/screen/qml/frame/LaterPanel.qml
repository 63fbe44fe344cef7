import QtQuick

// The place of a panel in a page column that is made only once the window has shown its first
// frame (the column makes it, see GridColumn): a panel below the fold at start-up need not
// hold that frame back. Until then, and while the panel is hidden, the place has no height and
// the column skips it.
Item {
    id: place

    required property Component laterPanel
    property Item made: null

    function make() {
        made = laterPanel.createObject(place, {
            width: Qt.binding(() => place.width)
        });
    }

    height: made && made.visible ? made.height : 0
}
