import QtQuick

// Scrolls the given Flickables so that the item holding the keyboard focus is in view: Qt
// 6.4's Flickable leaves a control that Tab reaches below the fold. The list goes from the
// innermost Flickable out, so an outer one reveals the item where the inner one has put it.
// Place it anywhere in the window.
Item {
    id: follower

    required property list<Flickable> flickables
    property real margin: 8
    readonly property Item focusItem: Window.activeFocusItem

    function inside(item: Item, ancestor: Item): bool {
        for (let p = item; p; p = p.parent) {
            if (p === ancestor)
                return true;
        }
        return false;
    }

    function reveal(item: Item) {
        if (!item)
            return;
        for (let f = 0; f < flickables.length; ++f) {
            const flick = flickables[f];
            if (!flick || !inside(item, flick.contentItem))
                continue;
            const r = item.mapToItem(flick.contentItem, 0, 0, item.width, item.height);
            let y = flick.contentY;
            if (r.y + r.height + margin > y + flick.height)
                y = r.y + r.height + margin - flick.height;
            if (r.y - margin < y)
                y = r.y - margin;
            const lowest = flick.originY + Math.max(0, flick.contentHeight - flick.height);
            flick.contentY = Math.max(flick.originY, Math.min(y, lowest));
        }
    }

    onFocusItemChanged: reveal(focusItem)
}
