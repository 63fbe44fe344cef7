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

    // For the width role, which an Item's own width would hide.
    required property var model
    required property string rowId
    required property string kind
    required property string text
    required property string value
    required property color color
    required property color color2
    required property color color3
    required property color color4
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
    required property bool checked
    required property var options
    required property var entries
    required property var bars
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
            text: row.text
            entries: row.entries
            bars: row.bars
        }
    }
    Component {
        id: inlineBlockKind
        InlineBreakdown {
            width: row.width
            text: row.text
            entries: row.entries
            bars: row.bars
        }
    }
    Component {
        id: lineKind
        StatLine {
            width: row.width
            valuePieces: row.valuePieces
            color: row.color
            barWidth: row.model.width
        }
    }
    Component {
        id: columnsKind
        ColumnsRow {
            width: row.width
            entries: row.entries
        }
    }
    Component {
        id: sliderKind
        SliderControl {
            width: row.width
            text: row.text
            value: row.value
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
            text: row.text
            color: row.color
            valuePieces: row.valuePieces
            color2: row.color2
            color3: row.color3
            color4: row.color4
            barWidth: row.model.width
            barWidth2: row.model.width2
            barWidth3: row.model.width3
        }
    }
    Component {
        id: tileKind
        DamageTile {
            width: row.width
            title: row.text
            headers: row.bars
            body: row.entries
        }
    }
    Component {
        id: optionKind
        OptionControl {
            width: row.width
            kind: row.kind
            text: row.text
            value: row.value
            color: row.color
            action: row.action
            number: row.number
            min: row.min
            max: row.max
            steps: row.steps
            position: row.position
            stepUp: row.stepUp
            stepDown: row.stepDown
            checked: row.checked
            options: row.options
            captionsBeside: row.captionsBeside
            onActed: (action, value) => row.acted(action, value)
        }
    }
}
