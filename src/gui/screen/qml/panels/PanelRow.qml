pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// One row of a panel drawn by its kind: "block" (a breakdown: header, legend entries, bars),
// "line" (a value over its bar), "columns" (labels over large values), "slider" (in the given
// track colours), "title", "header" and "text" (a RowText), and whatever OptionControl draws
// ("gap", "dropdown", "chip"), "damage" (a damage row: three values over three stacked bars) and "tile"
// (a collapsible tile of damage rows, see DamageTile). Its inputs are the row's roles, so it can be a keyed model's delegate
// as it is; a row that shows nothing is 0 high and takes no room in a column, and an empty
// breakdown makes no item at all until it has content.
//
// The chosen component is made by ChosenItem, this type's base, as in OptionControl: the
// components need this file's scope to get their required inputs at creation.
ChosenItem {
    id: row

    // The row's fields by their names (model.header, model.nonCritColor): each kind's
    // component reads its own, so a delegate asks the model only for what its kind shows.
    required property var model
    required property string rowId
    required property string kind
    // The value line of a "line" or "damage" row, as pieces of runs.
    required property var valuePieces
    required property real position
    required property int stepUp
    required property int stepDown
    required property real pageUp
    required property real pageDown
    // False while the row is parked, hidden, for its id's return (see RowsPanel).
    required property bool present

    property bool scrollingBlocks: true
    // Whether the row, a damage row or a tile shown, needs its values one a line; and the form
    // the panel gives them (see RowsPanel).
    readonly property bool valuesNeedStacking: {
        if (!present)
            return false;
        if (kind === "damage")
            return (row.item as DamageRow)?.needsStacking ?? false;
        if (kind === "tile")
            return (row.item as DamageTile)?.needsStacking ?? false;
        return false;
    }
    property bool valuesStacked: valuesNeedStacking
    property bool captionsBeside: false
    // A slider's caption: the least width it takes beside the slider (see SliderControl), and
    // the width it would take by itself (0 for a row of another kind, or a caption that cannot
    // stand beside its slider).
    property real sliderCaptionColumn: 0
    readonly property real sliderCaptionNeeds: kind === "slider" && shown
                                               ? (shown as SliderControl).ownLabelWidth : 0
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
        case "title":
        case "header":
        case "text": return lineTextKind;
        default: return optionKind;
        }
    }
    readonly property Item shown: row.item
    // A breakdown with no header, entries or bars shows nothing (a bonus or reaction the
    // character lacks): it makes no component until it has something to show, and keeps it
    // after, so that a later change eases its bars as for any kept row.
    readonly property bool showsNothing: kind === "block" && row.model.header.length === 0
                                         && row.model.entries.count === 0
                                         && row.model.bars.count === 0

    objectName: "row." + rowId
    visible: present

    // A tile that comes back, for its own id or another, starts closed and unscrolled, as a new
    // one does.
    onPresentChanged: {
        if (!present && kind === "tile") {
            const tile = row.item as DamageTile;
            tile.open = false;
            tile.unscroll();
        }
    }

    component: row.showsNothing && !row.item ? null : row.chosen

    Component {
        id: scrollingBlockKind
        BreakdownBlock {
            width: row.width
            text: row.model.header
            entries: row.model.entries
            bars: row.model.bars
        }
    }
    Component {
        id: inlineBlockKind
        InlineBreakdown {
            width: row.width
            text: row.model.header
            entries: row.model.entries
            bars: row.model.bars
        }
    }
    Component {
        id: lineKind
        StatLine {
            width: row.width
            valuePieces: row.valuePieces
            color: row.model.barColor
            barWidth: row.model.bar
        }
    }
    Component {
        id: columnsKind
        ColumnsRow {
            width: row.width
            columns: row.model.columns
        }
    }
    Component {
        id: sliderKind
        SliderControl {
            width: row.width
            label: row.model.label
            bubble: row.model.bubble
            position: row.position
            stepUp: row.stepUp
            stepDown: row.stepDown
            pageUp: row.pageUp
            pageDown: row.pageDown
            number: row.model.number
            min: row.model.min
            max: row.model.max
            steps: row.model.steps
            besideWhenRoom: row.captionsBeside
            captionColumn: row.sliderCaptionColumn
            activeColor: row.sliderActiveColor
            inactiveColor: row.sliderInactiveColor
            onMoved: (position) => row.acted(row.model.action, position)
        }
    }
    Component {
        id: damageKind
        DamageRow {
            width: row.width
            title: row.model.title
            titlePieces: row.model.titlePieces
            titleColor: row.model.titleColor
            valuePieces: row.valuePieces
            stacked: row.valuesStacked
            nonCritColor: row.model.nonCritColor
            expectationColor: row.model.expectationColor
            critColor: row.model.critColor
            nonCritBar: row.model.nonCritBar
            expectationBar: row.model.expectationBar
            critBar: row.model.critBar
        }
    }
    Component {
        id: tileKind
        DamageTile {
            width: row.width
            title: row.model.title
            headers: row.model.header
            body: row.model.body
            stacked: row.valuesStacked
        }
    }
    Component {
        id: lineTextKind
        RowText {
            width: row.width
            kind: row.kind
            text: row.model.text
            lineColor: row.model.color
        }
    }
    Component {
        id: optionKind
        OptionControl {
            width: row.width
            kind: row.kind
            label: row.model.label
            bubble: row.model.bubble
            text: row.model.text
            color: row.model.color
            action: row.model.action
            number: row.model.number
            min: row.model.min
            max: row.model.max
            steps: row.model.steps
            position: row.position
            stepUp: row.stepUp
            stepDown: row.stepDown
            pageUp: row.pageUp
            pageDown: row.pageDown
            selected: row.model.selected
            options: row.model.options
            gapHeight: row.model.height
            captionsBeside: row.captionsBeside
            onActed: (action, value) => row.acted(action, value)
        }
    }
}
