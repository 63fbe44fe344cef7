pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Drovank

// A panel card that draws a keyed list of rows, each by its kind (see PanelRow). One delegate
// lives per row id, so a rebuild eases bars from their old widths and leaves controls with
// their focus and grab. A control's report comes out as acted(action, value).
PanelCard {
    id: panel

    // The panel's keyed rows.
    required property var rows
    // Breakdowns scroll sideways in a frame of their own, or stand in the column as they are.
    property bool scrollingBlocks: true
    // Sliders and dropdowns put their caption beside them where both fit.
    property bool captionsBeside: false
    // The panel's sliders stand alike: every caption beside its slider at the widest caption's
    // width, so the tracks start at one x, or every caption above where one cannot stand beside.
    property bool slidersAlike: false
    // The width every slider caption takes beside its slider, or -1 for above; 0: each its own.
    readonly property real sliderCaptionColumn: {
        if (!slidersAlike)
            return 0;
        let widest = 0;
        for (let i = 0; delegatesRevision >= 0 && i < shownRows.count; ++i) {
            const row = shownRows.itemAt(i) as PanelRow;
            if (!row || row.kind !== "slider" || !row.present)
                continue;
            if (row.sliderCaptionNeeds <= 0)
                return -1;
            widest = Math.max(widest, row.sliderCaptionNeeds);
        }
        return widest;
    }
    // Counts the delegates made and removed: a binding over the delegates reads it to follow
    // their coming and going.
    property int delegatesRevision: 0
    // The sliders' track: the part left of the handle and the rest.
    property color sliderActiveColor: Material.accentColor
    property color sliderInactiveColor: Qt.rgba(sliderActiveColor.r, sliderActiveColor.g,
                                                sliderActiveColor.b, 0.33)

    // Whether any of its damage rows, plain or in a tile, needs its values one a line; and the
    // form all of them take (a page column of damage panels gives its panels one form).
    readonly property bool valuesNeedStacking: {
        for (let i = 0; i < shownRows.count; ++i) {
            if ((shownRows.itemAt(i) as PanelRow)?.valuesNeedStacking)
                return true;
        }
        return false;
    }
    property bool valuesStacked: valuesNeedStacking

    signal acted(string action, var value)

    // A row whose id vanishes stays, hidden, for the id's return: a weapon's damage tile comes
    // back without being made anew when the weapon is chosen again.
    Component.onCompleted: panel.rows.keepsVanishedRows = true

    Repeater {
        id: shownRows
        model: panel.rows
        onItemAdded: ++panel.delegatesRevision
        onItemRemoved: ++panel.delegatesRevision
        delegate: PanelRow {
            width: parent ? parent.width : 0
            valuesStacked: panel.valuesStacked
            scrollingBlocks: panel.scrollingBlocks
            captionsBeside: panel.captionsBeside
            sliderCaptionColumn: panel.sliderCaptionColumn
            sliderActiveColor: panel.sliderActiveColor
            sliderInactiveColor: panel.sliderInactiveColor
            onActed: (action, value) => panel.acted(action, value)
        }
    }
}
