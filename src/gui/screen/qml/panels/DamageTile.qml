pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// A collapsible tile of damage rows: its header rows always in view, its body rows while open.
// It starts closed and keeps its open state for as long as its row id shows; out of sight, it
// may be taken over by another attack's row, and its rows by that attack's rows.
// The body rows are made when the tile first opens: a character's tiles hold dozens of them.
// All its rows take one form, their values on one line where every row's fit, else one a
// line, so the values stand alike down the tile (the panel may set one for all its rows);
// measured from the models, so the header keeps its form when the tile opens.
Section {
    id: tile

    // Keyed models of "damage" rows.
    required property var headers
    required property var body

    // Scrolls every row back to its start, as a new tile shows them: for a tile that goes out
    // of sight, which another attack may take over.
    function unscroll() {
        const several = severalHeaders.item;
        const lists = [[singleHeader.item], several ? several.children : [], tile.content];
        for (const list of lists) {
            for (let i = 0; i < list.length; ++i) {
                const row = list[i] as DamageRow;
                if (row)
                    row.contentX = 0;
            }
        }
    }

    // The widest value line of the header rows and of the body rows, each against the width
    // its rows have.
    readonly property bool needsStacking: headerLines.widest > singleHeader.width
                                          || bodyLines.widest > tile.bodyWidth
    property bool stacked: needsStacking

    // At the tile's Tab stop, after its name, assistive tools hear its header rows' values,
    // each row's line as the row itself tells it, one a line. It follows every change of the
    // values: the one row of nearly every tile is read without a loop.
    readonly property DamageRow singleHeaderRow: singleHeader.item as DamageRow
    headerDescription: severalHeaders.item ? severalHeaderLines()
                                           : singleHeaderRow ? singleHeaderRow.valueLineName : ""
    function severalHeaderLines(): string {
        const rows = severalHeaders.item.children;
        const lines = [];
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i] as DamageRow;
            if (row && row.visible)
                lines.push(row.valueLineName);
        }
        return lines.join("\n");
    }

    // One damage row of a keyed model; a parked one (present false) shows nothing.
    component ModelDamageRow: DamageRow {
        required property string rowId
        required property bool present

        objectName: "row." + rowId
        width: parent ? parent.width : 0
        visible: present
        stacked: tile.stacked
        cardColor: tile.color
    }

    // Nearly every tile has one header row: it stands alone, without the column and the
    // delegate model a Repeater makes. A tile of several (or one taken over by such an attack)
    // shows them in a column made for them instead. The model's shown rows come first, so
    // with one shown, row 0 is it; only one of the two holds rows at a time.
    headerContent: [
        FirstRowItem {
            id: singleHeader
            width: parent ? parent.width : 0
            model: tile.headers && tile.headers.count === 1 ? tile.headers : null
            roles: ["rowId", "present", "title", "titlePieces", "titleColor", "valuePieces",
                "nonCritColor",
                "expectationColor", "critColor", "nonCritBar", "expectationBar", "critBar"]
            component: ModelDamageRow {}
        },
        ChosenItem {
            id: severalHeaders
            width: parent ? parent.width : 0
            itemFillsWidth: true
            component: tile.headers && tile.headers.count > 1 ? headerColumn : null
        },
        // In the header, which is always shown: they measure only while shown.
        WidestLine {
            id: headerLines
            model: tile.headers
            role: "valuePieces"
            pixelSize: Theme.textSize
            spacing: Theme.smallGap
        },
        WidestLine {
            id: bodyLines
            model: tile.body
            role: "valuePieces"
            pixelSize: Theme.textSize
            spacing: Theme.smallGap
        }
    ]
    Component {
        id: headerColumn
        Column {
            spacing: Theme.smallGap
            Repeater {
                model: tile.headers
                delegate: ModelDamageRow {}
            }
        }
    }

    Repeater {
        model: tile.opened ? tile.body : null
        delegate: ModelDamageRow {}
    }
}
