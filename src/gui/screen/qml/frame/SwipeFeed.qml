import QtQuick
import Drovank

// Feeds the drags over its item to the page's hidden swipe sequence, without taking them:
// a point handler only ever holds a passive grab, so a slider still slides and the page still
// scrolls. Its item must not lie inside a Flickable: one that scrolls keeps the drag's moves
// from the handlers inside it. A drag starts once the pointer has moved the drag distance, and
// its movements are reported from there on in scene pixels, which stay put while the page
// scrolls underneath.
PointHandler {
    id: feed

    property point last
    property bool panning: false

    onActiveChanged: {
        if (active) {
            last = point.scenePressPosition;
            panning = false;
        } else if (panning) {
            panning = false;
            Page.panEnded();
        }
    }

    onPointChanged: {
        if (!active)
            return;
        const at = point.scenePosition;
        if (!panning) {
            if (Math.hypot(at.x - last.x, at.y - last.y) < Qt.styleHints.startDragDistance)
                return;
            panning = true;
            last = at;
            Page.panStarted();
            return;
        }
        const dx = at.x - last.x;
        const dy = at.y - last.y;
        last = at;
        if (dx !== 0 || dy !== 0)
            Page.panMoved(dx, dy);
    }
}
