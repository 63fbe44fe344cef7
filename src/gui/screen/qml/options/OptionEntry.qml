pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Drovank

// One control of an options section, drawn by its row's kind: "chip" (reports the state it asks
// for), "choice" (a chip that reports its own value), "digits" (a digits-only box), and whatever
// OptionControl draws ("slider", "dropdown", "header", "gap"). Chips wrap their labels within
// the line. Headers and gaps take the whole width, so inside a Flow they
// end the line. An inert chip (no action) reports nothing. A chip's value is its tooltip,
// shown above it while hovered.
Item {
    id: entry

    required property string rowId
    required property string kind
    required property string text
    required property string value
    required property color color
    required property string action
    required property real number
    required property real min
    required property real max
    required property int steps
    required property bool checked
    required property var options
    // The width of a whole line.
    property real lineWidth: 0

    signal acted(string action, var value)

    readonly property bool wholeLine: kind === "header" || kind === "gap" || kind === "text"
    readonly property Component chosen: {
        switch (kind) {
        case "chip": return chipKind;
        case "choice": return choiceKind;
        case "digits": return digitsKind;
        default: return optionKind;
        }
    }
    readonly property Item shown: shownItem.item

    function report(value) {
        if (entry.action.length > 0)
            entry.acted(entry.action, value);
    }

    objectName: "option." + rowId
    width: wholeLine ? lineWidth
                     : kind === "slider" || kind === "dropdown" ? Math.min(lineWidth, Theme.controlWidth)
                                                                : (shown ? shown.implicitWidth : 0)
    implicitHeight: shown ? shown.implicitHeight : 0
    height: implicitHeight

    HoverHandler {
        id: hover
    }
    // The attached tooltip is one popup shared by every entry, made on first use.
    ToolTip.visible: hover.hovered && (entry.kind === "chip" || entry.kind === "choice")
                     && entry.value.length > 0
    ToolTip.text: entry.value

    ChosenItem {
        id: shownItem
        component: entry.chosen
    }

    Component {
        id: chipKind
        Chip {
            text: entry.text
            selected: entry.checked
            maxWidth: entry.lineWidth
            onToggled: (selected) => entry.report(selected)
        }
    }
    Component {
        id: choiceKind
        Chip {
            text: entry.text
            selected: entry.checked
            maxWidth: entry.lineWidth
            onToggled: entry.report(entry.number)
        }
    }
    Component {
        id: digitsKind
        DigitField {
            label: entry.text
            shownText: entry.value
            maxLength: entry.number
            onEdited: (text) => entry.report(text)
        }
    }
    Component {
        id: optionKind
        OptionControl {
            width: entry.width
            kind: entry.kind
            text: entry.text
            value: entry.value
            color: entry.color
            action: entry.action
            number: entry.number
            min: entry.min
            max: entry.max
            steps: entry.steps
            checked: entry.checked
            options: entry.options
            onActed: (action, value) => entry.report(value)
        }
    }
}
