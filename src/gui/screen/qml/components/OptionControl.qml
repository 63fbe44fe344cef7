pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// One row of a panel drawn by its kind: "slider", "dropdown", "chip", "text", "title",
// "header" or "gap"; other kinds draw nothing. A control's report comes out as
// acted(action, value): a slider's step index (or its position when continuous), a dropdown's
// option value, a chip's asked-for state. Its inputs are the row's roles, so it can be the
// delegate of a keyed model as it is.
//
// The chosen component is made by ChosenItem, this type's base, rather than a Loader: in Qt 6.4
// a Loader cannot make a component bound to this file's scope, and the components need that
// scope to get their required inputs at creation.
ChosenItem {
    id: control

    required property string kind
    // A control's label; a slider's bubble; a line's text and colour.
    required property string label
    required property string bubble
    required property string text
    required property color color
    required property string action
    required property real number
    required property real min
    required property real max
    required property int steps
    // A slider's track position and key stops.
    required property real position
    required property int stepUp
    required property int stepDown
    required property real pageUp
    required property real pageDown
    required property bool selected
    required property var options
    // A gap's height (an Item's own height would hide a role of that name).
    property real gapHeight: 0
    // A dropdown's caption stands beside it where both fit.
    property bool captionsBeside: false

    signal acted(string action, var value)

    readonly property Component chosen: {
        switch (kind) {
        case "slider": return sliderKind;
        case "dropdown": return dropdownKind;
        case "chip": return chipKind;
        case "text":
        case "title":
        case "header": return lineTextKind;
        case "gap": return gapKind;
        default: return null;
        }
    }
    readonly property Item shown: control.item

    component: control.chosen

    Component {
        id: sliderKind
        SliderControl {
            width: control.width
            label: control.label
            bubble: control.bubble
            position: control.position
            stepUp: control.stepUp
            stepDown: control.stepDown
            pageUp: control.pageUp
            pageDown: control.pageDown
            number: control.number
            min: control.min
            max: control.max
            steps: control.steps
            onMoved: (position) => control.acted(control.action, position)
        }
    }
    Component {
        id: dropdownKind
        DropdownControl {
            width: control.width
            label: control.label
            number: control.number
            options: control.options
            besideWhenRoom: control.captionsBeside
            onActivated: (value) => control.acted(control.action, value)
        }
    }
    Component {
        id: chipKind
        Chip {
            text: control.label
            selected: control.selected
            onToggled: (selected) => control.acted(control.action, selected)
        }
    }
    Component {
        id: lineTextKind
        RowText {
            width: control.width
            kind: control.kind
            text: control.text
            lineColor: control.color
        }
    }
    Component {
        id: gapKind
        Item {
            implicitHeight: control.gapHeight
        }
    }
}
