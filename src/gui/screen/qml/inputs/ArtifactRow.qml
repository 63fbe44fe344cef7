pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// One artifact slot's row of the equipment panel: the slot column (icon card, label, main
// stat), the star and level sliders, and the sub-stat card. It is a delegate of the artifacts
// panel's model: its slot row hands each part over by name, as a model of one row, shown by a FirstRowItem; what the
// player does comes out as acted(action, value). Side by
// side where the width allows, otherwise the three parts stand one under the other at the
// column's width, so their text keeps its size; narrower still, the row keeps its least width
// and is scaled down as a whole.
FitToWidth {
    id: row

    // The slot's name ("flower") and its parts.
    required property string slot
    required property var iconCard
    required property var slotLabel
    required property var mainStat
    required property var star
    required property var level
    required property var subStats
    // The slot's label, without its colon, names for assistive tools its icon card, and with
    // the part's own words, each of its other controls (the main-stat dropdown among them).
    readonly property string label: (labelPart.item as SelectableText)?.text ?? ""
    readonly property string slotName: label.replace(/\s*[:\uFF1A]\s*$/, "")
    function partName(key: string): string {
        return (Page.texts[key] ?? key).replace("%1", slotName);
    }

    // The parts' widths side by side; the main-stat dropdown shows its widest item whole. The
    // panel may give every row the widest slot column, so the rows' sliders line up.
    readonly property real slotWidthWanted: Math.max(130, Math.ceil(mainStatWidth))
    property real slotWidth: slotWidthWanted
    property real mainStatWidth: 0
    readonly property int sliderWidth: 240
    readonly property int cardWidth: 170
    readonly property real sideBySideWidth: slotWidth + sliderWidth + cardWidth + 2 * Theme.gap
    // One under the other: the column's width, but no less than this, nor than the main-stat
    // dropdown needs to show its widest item.
    readonly property real leastWidth: Math.max(200, slotWidth)
    readonly property bool stacked: width < sideBySideWidth
    readonly property real stackWidth: Math.max(leastWidth, width)

    signal acted(string action, var value)

    // What a star or level slider is made with from its row.
    readonly property var sliderRoles: ["rowId", "action", "label", "bubble", "position",
        "stepUp", "stepDown", "pageUp", "pageDown", "number", "min", "max", "steps"]
    // The star or level slider; its owner places it and takes its moves.
    component PartSlider: SliderControl {
        required property string rowId
        required property string action
        objectName: "slider." + rowId
        labelWidth: 80
        activeColor: Page.primaryColor
        inactiveColor: Page.lightPrimaryColor
    }

    objectName: "artifactRow." + slot

    Grid {
        id: parts
        columns: row.stacked ? 1 : 3
        spacing: Theme.gap
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Column {
            id: slotColumn
            objectName: "slotColumn"
            width: row.stacked ? row.stackWidth : row.slotWidth
            spacing: Theme.smallGap

            FirstRowItem {
                model: row.iconCard
                roles: ["rowId", "action", "image"]
                component: InputCard {
                    required property string rowId
                    required property string action
                    required image
                    objectName: "card." + rowId
                    width: 50
                    height: 50
                    accessibleName: row.slotName
                    onTapped: row.acted(action, undefined)
                }
            }
            FirstRowItem {
                id: labelPart
                model: row.slotLabel
                roles: ["rowId", "text"]
                component: SelectableText {
                    required text
                    required property string rowId
                    objectName: "text." + rowId
                }
            }
            // The main stat: a fixed text (flower, plume) or a dropdown.
            FirstRowItem {
                model: row.mainStat
                roles: kind === "dropdown" ? ["rowId", "action", "label", "number", "options"]
                                           : ["rowId", "text"]
                component: kind === "dropdown" ? mainStatDropdown : mainStatText
            }
        }

        Column {
            objectName: "sliderColumn"
            spacing: Theme.smallGap

            FirstRowItem {
                model: row.star
                roles: row.sliderRoles
                component: PartSlider {
                    accessibleName: row.partName("%1: star")
                    width: row.stacked ? row.stackWidth : row.sliderWidth
                    onMoved: (position) => row.acted(action, position)
                }
            }
            FirstRowItem {
                model: row.level
                roles: row.sliderRoles
                component: PartSlider {
                    accessibleName: row.partName("%1: level")
                    width: row.stacked ? row.stackWidth : row.sliderWidth
                    onMoved: (position) => row.acted(action, position)
                }
            }
        }

        // Lists the slot's sub-stats; a tap opens the slot's sub-stat editor.
        FirstRowItem {
            model: row.subStats
            roles: ["rowId", "action", "lines"]
            component: InputCard {
                id: card
                required property string rowId
                required property string action
                required property var lines
                objectName: "card." + rowId
                width: row.cardWidth
                height: Math.max(100, lineColumn.implicitHeight + 2 * Theme.smallGap)
                accessibleName: row.partName("%1: sub-stats")
                // The stats it lists, or its prompt when none is on.
                accessibleDescription: {
                    const texts = [];
                    const lines = lineColumn.children;
                    for (let i = 0; i < lines.length; ++i) {
                        const text = (lines[i] as SelectableText)?.text;
                        if (text)
                            texts.push(text);
                    }
                    return texts.join(", ");
                }
                onTapped: row.acted(action, undefined)

                Column {
                    id: lineColumn
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.smallGap

                    Repeater {
                        model: card.lines
                        // A line longer than the card (the prompt, in some languages)
                        // wraps within it.
                        delegate: SelectableText {
                            required text
                            required property string rowId
                            objectName: "line." + rowId
                            width: lineColumn.width
                            pixelSize: Theme.legendSize
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
        }
    }

    Component {
        id: mainStatText
        SelectableText {
            required text
            required property string rowId
            objectName: "text." + rowId
            bold: true
        }
    }
    Component {
        id: mainStatDropdown
        DropdownControl {
            required property string rowId
            required property string action
            objectName: "dropdown." + rowId
            width: slotColumn.width
            Component.onCompleted: row.mainStatWidth = Qt.binding(() => implicitWidth)
            accessibleName: row.partName("%1: main stat")
            onActivated: (value) => row.acted(action, value)
        }
    }
}
