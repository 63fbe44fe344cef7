pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// One artifact slot's row of the equipment panel: the slot column (icon card, label, main
// stat), the star and level sliders, and the sub-stat card. Its rows come from the artifacts
// panel's model by their ids; what the player does comes out as acted(action, value). The row
// keeps its natural size and is scaled down as a whole when narrower.
FitToWidth {
    id: row

    // The artifacts panel's keyed model, and the slot's part of its row ids ("flower").
    required property var rows
    required property string slot

    readonly property string prefix: "artifacts." + slot + "."
    // The slot's label names its main-stat dropdown for assistive tools; its name without the
    // colon, its icon card, and with the part's own word, each of its other controls.
    readonly property string label: labels.count > 0 ? (labels.itemAt(0) as SelectableText).text : ""
    readonly property string slotName: label.replace(/\s*[:\uFF1A]\s*$/, "")
    function partName(key: string): string {
        return (Page.texts[key] ?? key).replace("%1", slotName);
    }

    signal acted(string action, var value)

    objectName: "artifactRow." + slot

    Row {
        id: parts
        spacing: Theme.gap

        Column {
            id: slotColumn
            width: 130
            spacing: Theme.smallGap

            Repeater {
                model: RowFilterModel {
                    sourceModel: row.rows
                    ids: [row.prefix + "icon"]
                }
                delegate: InputCard {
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
            Repeater {
                id: labels
                model: RowFilterModel {
                    sourceModel: row.rows
                    ids: [row.prefix + "label"]
                }
                delegate: SelectableText {
                    required property string rowId
                    objectName: "text." + rowId
                }
            }
            // The main stat: a fixed text (flower, plume) or a dropdown.
            Repeater {
                model: RowFilterModel {
                    sourceModel: row.rows
                    ids: [row.prefix + "mainstat"]
                    kinds: ["text"]
                }
                delegate: SelectableText {
                    required property string rowId
                    objectName: "text." + rowId
                    bold: true
                }
            }
            Repeater {
                model: RowFilterModel {
                    sourceModel: row.rows
                    ids: [row.prefix + "mainstat"]
                    kinds: ["dropdown"]
                }
                delegate: DropdownControl {
                    required property string rowId
                    required property string action
                    objectName: "dropdown." + rowId
                    width: slotColumn.width
                    accessibleName: row.label
                    onActivated: (value) => row.acted(action, value)
                }
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.smallGap

            Repeater {
                model: RowFilterModel {
                    sourceModel: row.rows
                    ids: [row.prefix + "star", row.prefix + "lv"]
                }
                delegate: SliderControl {
                    required property string rowId
                    required property string action
                    objectName: "slider." + rowId
                    accessibleName: row.partName(rowId === row.prefix + "star" ? "%1: star"
                                                                              : "%1: level")
                    width: 240
                    labelWidth: 80
                    activeColor: Page.primaryColor
                    inactiveColor: Page.lightPrimaryColor
                    onMoved: (position) => row.acted(action, position)
                }
            }
        }

        // Lists the slot's sub-stats; a tap opens the slot's sub-stat editor.
        Repeater {
            model: RowFilterModel {
                sourceModel: row.rows
                ids: [row.prefix + "substats"]
            }
            delegate: InputCard {
                id: card
                required property string rowId
                required property string action
                required property var entries
                objectName: "card." + rowId
                y: (parts.height - height) / 2
                width: 170
                height: Math.max(100, lines.implicitHeight + 2 * Theme.smallGap)
                accessibleName: row.partName("%1: sub-stats")
                onTapped: row.acted(action, undefined)

                Column {
                    id: lines
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.smallGap

                    Repeater {
                        model: card.entries
                        delegate: SelectableText {
                            required property string rowId
                            objectName: "line." + rowId
                            x: (lines.width - width) / 2
                            pixelSize: Theme.legendSize
                        }
                    }
                }
            }
        }
    }
}
