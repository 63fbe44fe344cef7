pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// A collapsible tile of damage rows: its header rows always in view, its body rows while open.
// It starts closed and keeps its open state for as long as it lives (its row id's lifetime).
// The body rows are made when the tile first opens: a character's tiles hold dozens of them.
Section {
    id: tile

    // Keyed models of "damage" rows.
    required property var headers
    required property var body

    // One damage row of a keyed model; a parked one (present false) shows nothing.
    component ModelDamageRow: DamageRow {
        required property string rowId
        required property bool present

        objectName: "row." + rowId
        width: parent ? parent.width : 0
        visible: present
        // Shown again for another attack, it starts unscrolled as a new row would.
        onPresentChanged: if (!present) contentX = 0
    }

    headerContent: Column {
        width: parent ? parent.width : 0
        spacing: Theme.smallGap

        Repeater {
            model: tile.headers
            delegate: ModelDamageRow {}
        }
    }

    Repeater {
        model: tile.opened ? tile.body : null
        delegate: ModelDamageRow {}
    }
}
