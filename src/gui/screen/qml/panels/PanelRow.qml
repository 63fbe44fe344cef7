pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// One row of a panel drawn by its kind: "block" (a breakdown: header, legend entries, bars),
// "line" (a value over its bar), "columns" (labels over large values), "slider" (in the given
// track colours), and whatever OptionControl draws ("title", "header", "text", "gap",
// "dropdown", "chip"), "damage" (a damage row: three values over three stacked bars) and "tile"
// (a collapsible tile of damage rows, see DamageTile). Its inputs are the row's roles, so it can be a keyed model's delegate
// as it is; a row that shows nothing is 0 high and takes no room in a column.
//
// The chosen component is made by a ChosenItem, as in OptionControl: the components need this
// file's scope to get their required inputs at creation.
Item {
    id: row

    // For the width and height roles, which an Item's own width and height would hide.
    required property var model
    required property string rowId
    required property string kind
    // The fields of the kinds drawn here, by name; each kind's component reads its own.
    required property string text
    required property color color
    required property string title
    required property color titleColor
    // A block's header line (text), or a tile's header rows (a child list).
    required property var header
    required property color barColor
    required property real bar
    required property string label
    required property string bubble
    required property color nonCritColor
    required property color expectationColor
    required property color critColor
    required property real nonCritBar
    required property real expectationBar
    required property real critBar
    // The value line of a "line" or "damage" row, as pieces of runs.
    required property var valuePieces
    required property string action
    required property real number
    required property real min
    required property real max
    required property int steps
    required property real position
    required property int stepUp
    required property int stepDown
    required property bool selected
    required property var options
    // Child lists: a block's entries and bars, a tile's body, a "columns" row's columns.
    required property var entries
    required property var bars
    required property var body
    required property var columns
    // False while the row is parked, hidden, for its id's return (see RowsPanel).
    required property bool present

    property bool scrollingBlocks: true
    property bool captionsBeside: false
    property color sliderActiveColor
    property color sliderInactiveColor

    signal acted(string action, var value)

    readonly property Component chosen: {
        switch (kind) {
        case "block": return scrollingBlocks ? scrollingBlockKind : inlineBlockKind;
        case "line": return lineKind;
        case "columns": return columnsKind;
        case "slider": return sliderKind;
        case "damage": return damageKind;
        case "tile": return tileKind;
        default: return optionKind;
        }
    }
    readonly property Item shown: shownItem.item

    objectName: "row." + rowId
    visible: present
    implicitWidth: shown ? shown.implicitWidth : 0
    implicitHeight: shown ? shown.implicitHeight : 0

    // A tile that comes back starts closed, as a new one does.
    onPresentChanged: {
        if (!present && kind === "tile")
            (shownItem.item as DamageTile).open = false;
    }

    ChosenItem {
        id: shownItem
        component: row.chosen
    }

    Component {
        id: scrollingBlockKind
        BreakdownBlock {
            width: row.width
            text: row.header
            entries: row.entries
            bars: row.bars
        }
    }
    Component {
        id: inlineBlockKind
        InlineBreakdown {
            width: row.width
            text: row.header
            entries: row.entries
            bars: row.bars
        }
    }
    Component {
        id: lineKind
        StatLine {
            width: row.width
            valuePieces: row.valuePieces
            color: row.barColor
            barWidth: row.bar
        }
    }
    Component {
        id: columnsKind
        ColumnsRow {
            width: row.width
            columns: row.columns
        }
    }
    Component {
        id: sliderKind
        SliderControl {
            width: row.width
            label: row.label
            bubble: row.bubble
            position: row.position
            stepUp: row.stepUp
            stepDown: row.stepDown
            min: row.min
            max: row.max
            steps: row.steps
            besideWhenRoom: row.captionsBeside
            activeColor: row.sliderActiveColor
            inactiveColor: row.sliderInactiveColor
            onMoved: (position) => row.acted(row.action, position)
        }
    }
    Component {
        id: damageKind
        DamageRow {
            width: row.width
            title: row.title
            titleColor: row.titleColor
            valuePieces: row.valuePieces
            nonCritColor: row.nonCritColor
            expectationColor: row.expectationColor
            critColor: row.critColor
            nonCritBar: row.nonCritBar
            expectationBar: row.expectationBar
            critBar: row.critBar
        }
    }
    Component {
        id: tileKind
        DamageTile {
            width: row.width
            title: row.title
            headers: row.header
            body: row.body
        }
    }
    Component {
        id: optionKind
        OptionControl {
            width: row.width
            kind: row.kind
            label: row.label
            bubble: row.bubble
            text: row.text
            color: row.color
            action: row.action
            number: row.number
            min: row.min
            max: row.max
            steps: row.steps
            position: row.position
            stepUp: row.stepUp
            stepDown: row.stepDown
            selected: row.selected
            options: row.options
            gapHeight: row.model.height
            captionsBeside: row.captionsBeside
            onActed: (action, value) => row.acted(action, value)
        }
    }
}
