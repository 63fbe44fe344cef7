import QtQuick
import Drovank

// Scrolls the given Flickables so that the item holding the keyboard focus is in view: Qt
// 6.4's Flickable leaves a control that Tab reaches below the fold. The list goes from the
// innermost Flickable out, so an outer one reveals the item where the inner one has put it.
// Place it anywhere in the window.
//
// `covers` are items that stand over the Flickables along the window's bottom edge (a floating
// button, a message bar): a view ends, for an item beneath one of them, at the cover's top, so
// the item scrolls clear of it. A Flickable needs room under its content (`bottomMargin`) for
// its last rows to clear a cover.
//
// Only the keyboard moves the page: the focus is followed when the window's last press before
// it moved was a key's (Tab, or a key that closed what handed the focus back), or when an
// assistive tool moved it with a section header's set-focus action, which counts as a key's.
// Focus taken by a press, a tap or a touch, handed back after a tap, or moved by the program
// after a click leaves every Flickable where it is, so the page never moves under a finger or
// the mouse. A text's selection is the pointer's too (a right click or a held press starts it):
// the focus its menu hands back to the text as it closes, by Escape or by an entry the keys
// chose, and the focus that falls back from the text to what holds it as selecting ends, move
// nothing, and so does the focus the window's HoldToSelect gives back to what held the keys
// before a selection, as the selection ends. When a cover shows or moves (a message bar raised
// by the key just pressed), the focused item is brought clear of it again under the same rule,
// unless a selection holds the focus. The follower watches its window's presses from the moment
// it is made, so the very first key counts.
Item {
    id: follower

    required property list<Flickable> flickables
    property list<Item> covers
    property real margin: 8
    readonly property Item focusItem: Window.activeFocusItem
    // Read from the start: this starts the window's press watch before any key arrives.
    readonly property bool keyLed: PressWatch.lastByKey
    // Where the covers stand: changes when one shows, hides or moves.
    readonly property string coverPlaces: {
        let places = "";
        for (let i = 0; i < covers.length; ++i) {
            const cover = covers[i];
            if (cover && cover.visible)
                places += cover.x + "," + cover.y + "," + cover.width + "," + cover.height + ";";
        }
        return places;
    }

    // The text that a selection holds the keyboard in while it lasts, or null: a painted text
    // selecting, or the plain text under its selecting editor. (The editor's type is not named:
    // its file loads only when a selection starts.)
    property Item selectionText: null
    function selectingText(item: Item): Item {
        if (!item)
            return null;
        const block = item as SelectableBlock;
        if (block)
            return block.selecting ? block : null;
        const legend = item as SelectableLegend;
        if (legend)
            return legend.selecting ? legend : null;
        const text = item.parent as SelectableText;
        return text && text.selecting && text.editor === item ? text : null;
    }

    function inside(item: Item, ancestor: Item): bool {
        for (let p = item; p; p = p.parent) {
            if (p === ancestor)
                return true;
        }
        return false;
    }

    // How much of the flickable's view, from its top, shows the area `r` (in the content's
    // coordinates) spans sideways: the view's height, less what a shown cover takes over
    // that span.
    function shownHeight(flick: Flickable, r: rect, item: Item): real {
        const top = flick.contentY;
        let bottom = top + flick.height;
        for (let i = 0; i < covers.length; ++i) {
            const cover = covers[i];
            if (!cover || !cover.visible || inside(item, cover))
                continue;
            const c = cover.mapToItem(flick.contentItem, 0, 0, cover.width, cover.height);
            const across = c.x < r.x + r.width && r.x < c.x + c.width;
            if (across && c.y < bottom && c.y + c.height > top)
                bottom = Math.min(bottom, c.y);
        }
        return bottom - top;
    }

    function reveal(item: Item) {
        if (!item)
            return;
        for (let f = 0; f < flickables.length; ++f) {
            const flick = flickables[f];
            if (!flick || !inside(item, flick.contentItem))
                continue;
            const r = item.mapToItem(flick.contentItem, 0, 0, item.width, item.height);
            const shown = shownHeight(flick, r, item);
            let y = flick.contentY;
            if (r.y + r.height + margin > y + shown)
                y = r.y + r.height + margin - shown;
            if (r.y - margin < y)
                y = r.y - margin;
            const highest = flick.originY - flick.topMargin;
            const lowest = Math.max(highest, flick.originY + flick.contentHeight
                                    + flick.bottomMargin - flick.height);
            flick.contentY = Math.max(highest, Math.min(y, lowest));
        }
    }

    onFocusItemChanged: {
        const left = selectionText;
        selectionText = selectingText(focusItem);
        // Focus that falls back from a selecting text to what holds it, or that the window's
        // HoldToSelect hands back as a selection ends, moves nothing.
        const fellBack = left !== null && (focusItem === null || inside(left, focusItem));
        if (keyLed && selectionText === null && !fellBack && !follower.HoldToSelect.handingKeysBack())
            reveal(focusItem);
    }
    onCoverPlacesChanged: {
        if (keyLed && selectionText === null)
            revealLater.restart();
    }
    // Once the Flickables have made room for the cover.
    Timer {
        id: revealLater
        interval: 0
        onTriggered: {
            if (follower.selectionText === null)
                follower.reveal(follower.focusItem);
        }
    }
}
