pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Drovank

// One control of an options section, drawn by its row's kind: "chip" (reports the state it asks
// for), "choice" (a chip that reports its own value), "digits" (a digits-only box), "group" (its
// entries as a centred wrapping row of their own), "unit" (its entries kept together, wrapping
// as one; see OptionNest), and whatever OptionControl draws ("slider", "dropdown", "header",
// "gap"). Chips wrap their labels within the line. Headers, gaps and groups take the whole
// width, so inside a Flow they end the line. An inert chip (no action) reports nothing. A chip's
// tooltip shows above it while hovered.
Item {
    id: entry

    // The row's height role, which an Item's own height would hide.
    required property var model
    required property string rowId
    required property string kind
    // A control's label (a digits box's floating one), a chip's tooltip, a digits box's text.
    required property string label
    required property string tooltip
    required property string text
    required property int maxLength
    required property string bubble
    required property color color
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
    // A group's or unit's controls.
    required property var entries
    // The width of a whole line.
    property real lineWidth: 0

    signal acted(string action, var value)

    readonly property bool wholeLine: kind === "header" || kind === "gap" || kind === "text"
                                      || kind === "group"
    readonly property Component chosen: {
        switch (kind) {
        case "chip": return chipKind;
        case "choice": return choiceKind;
        case "digits": return digitsKind;
        case "group":
        case "unit": return nestKind;
        default: return optionKind;
        }
    }
    readonly property Item shown: shownItem.item

    function report(value) {
        if (entry.action.length > 0)
            entry.acted(entry.action, value);
    }

    objectName: "option." + rowId
    // A dropdown of levels is as wide as its caption, within bounds, like a digits box.
    width: wholeLine ? lineWidth
                     : kind === "slider" ? Math.min(lineWidth, Theme.controlWidth)
                     : kind === "dropdown" ? Math.min(lineWidth, Theme.controlWidth,
                                                      Math.max(Theme.controlWidth / 2,
                                                               Math.ceil(shown ? shown.implicitWidth : 0)))
                     : (shown ? shown.implicitWidth : 0)
    implicitHeight: shown ? shown.implicitHeight : 0
    // A positioner leaves out an item of no height: a line break of no height keeps one pixel,
    // so it still ends its line.
    height: kind === "gap" ? Math.max(1, implicitHeight) : implicitHeight

    HoverHandler {
        id: hover
    }
    // The attached tooltip is one popup shared by every entry, made on first use.
    ToolTip.visible: hover.hovered && (entry.kind === "chip" || entry.kind === "choice")
                     && entry.tooltip.length > 0
    ToolTip.text: entry.tooltip

    ChosenItem {
        id: shownItem
        component: entry.chosen
    }

    Component {
        id: chipKind
        Chip {
            text: entry.label
            selected: entry.selected
            maxWidth: entry.lineWidth
            onToggled: (selected) => entry.report(selected)
        }
    }
    Component {
        id: choiceKind
        Chip {
            text: entry.label
            selected: entry.selected
            maxWidth: entry.lineWidth
            onToggled: entry.report(entry.number)
        }
    }
    Component {
        id: digitsKind
        DigitField {
            label: entry.label
            shownText: entry.text
            maxLength: entry.maxLength
            onEdited: (text) => entry.report(text)
        }
    }
    // By address: the nested controls are entries again, which a type may not hold of itself.
    Component {
        id: nestKind
        Loader {
            source: "OptionNest.qml"
            onLoaded: {
                const nest = item as OptionNest;
                nest.kind = Qt.binding(() => entry.kind);
                nest.entries = Qt.binding(() => entry.entries);
                nest.lineWidth = Qt.binding(() => entry.lineWidth);
                nest.acted.connect(entry.acted);
            }
        }
    }
    Component {
        id: optionKind
        OptionControl {
            width: entry.width
            kind: entry.kind
            label: entry.label
            bubble: entry.bubble
            text: entry.text
            color: entry.color
            action: entry.action
            number: entry.number
            min: entry.min
            max: entry.max
            steps: entry.steps
            position: entry.position
            stepUp: entry.stepUp
            stepDown: entry.stepDown
            selected: entry.selected
            options: entry.options
            gapHeight: entry.model.height
            onActed: (action, value) => entry.report(value)
        }
    }
}
