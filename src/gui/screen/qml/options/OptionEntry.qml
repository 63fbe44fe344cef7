pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Drovank

// One control of an options section, drawn by its row's kind: "chip" (reports the state it asks
// for), "choice" (a chip that reports its own value), "digits" (a digits-only box), "group" (its
// entries as a centred wrapping row of their own), "unit" (its entries kept together, wrapping
// as one; see OptionNest), "header" and "text" (a RowText), "gap", and whatever OptionControl
// draws ("slider", "dropdown"). Chips wrap their labels within the line. Headers, gaps and
// groups take the whole width, so inside a Flow they end the line. An inert chip (no action)
// reports nothing. A chip's tooltip shows above it while hovered. The chosen component is made
// by ChosenItem, this type's base, as in OptionControl.
ChosenItem {
    id: entry

    // The row's fields by their names (model.label, model.tooltip): each kind's control reads
    // its own, so a delegate asks the model only for what its kind shows.
    required property var model
    required property string rowId
    required property string kind
    // The width of a whole line.
    property real lineWidth: 0
    // The form its section's groups and units take (none: each takes its own).
    property SectionForm form: null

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
        case "title":
        case "header":
        case "text": return lineTextKind;
        case "gap": return gapKind;
        default: return optionKind;
        }
    }
    readonly property Item shown: entry.item

    function report(value) {
        if (entry.model.action.length > 0)
            entry.acted(entry.model.action, value);
    }

    objectName: "option." + rowId
    // A dropdown of levels is as wide as its caption, within bounds, like a digits box.
    width: wholeLine ? lineWidth
                     : kind === "slider" ? Math.min(lineWidth, Theme.controlWidth)
                     : kind === "dropdown" ? Math.min(lineWidth, Theme.controlWidth,
                                                      Math.max(Theme.controlWidth / 2,
                                                               Math.ceil(shown ? shown.implicitWidth : 0)))
                     : (shown ? shown.implicitWidth : 0)
    // A positioner leaves out an item of no height: a line break of no height keeps one pixel,
    // so it still ends its line.
    height: kind === "gap" ? Math.max(1, implicitHeight) : implicitHeight

    HoverHandler {
        id: hover
    }
    // The attached tooltip is one popup shared by every entry, made on first use.
    ToolTip.visible: hover.hovered && (entry.kind === "chip" || entry.kind === "choice")
                     && entry.model.tooltip.length > 0
    ToolTip.text: entry.model.tooltip

    component: entry.chosen

    Component {
        id: chipKind
        Chip {
            text: entry.model.label
            selected: entry.model.selected
            maxWidth: entry.lineWidth
            onToggled: (selected) => entry.report(selected)
        }
    }
    Component {
        id: choiceKind
        Chip {
            text: entry.model.label
            selected: entry.model.selected
            maxWidth: entry.lineWidth
            onToggled: entry.report(entry.model.number)
        }
    }
    Component {
        id: digitsKind
        DigitField {
            label: entry.model.label
            shownText: entry.model.text
            maxLength: entry.model.maxLength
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
                nest.entries = Qt.binding(() => entry.model.entries);
                nest.lineWidth = Qt.binding(() => entry.lineWidth);
                nest.form = Qt.binding(() => entry.form);
                nest.key = entry.rowId;
                nest.acted.connect(entry.acted);
            }
        }
    }
    Component {
        id: lineTextKind
        RowText {
            width: entry.width
            kind: entry.kind
            text: entry.model.text
            lineColor: entry.model.color
        }
    }
    Component {
        id: gapKind
        Item {
            implicitHeight: entry.model.height
        }
    }
    Component {
        id: optionKind
        OptionControl {
            width: entry.width
            kind: entry.kind
            label: entry.model.label
            bubble: entry.model.bubble
            text: entry.model.text
            color: entry.model.color
            action: entry.model.action
            number: entry.model.number
            min: entry.model.min
            max: entry.model.max
            steps: entry.model.steps
            position: entry.model.position
            stepUp: entry.model.stepUp
            stepDown: entry.model.stepDown
            pageUp: entry.model.pageUp
            pageDown: entry.model.pageDown
            selected: entry.model.selected
            options: entry.model.options
            gapHeight: entry.model.height
            onActed: (action, value) => entry.report(value)
        }
    }
}
