pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// The tools column: the build exchange buttons, then the scale sliders in 300-wide boxes, all
// in one row that wraps onto more lines when the column is narrow, then the credit line
// centred under them. Everything sits at the right and the bottom of the column's box.
Item {
    id: tools

    readonly property int boxWidth: 300
    readonly property int boxGap: 10
    // The page's scroll bar lies over the right edge: a slider's handle at its right end must
    // stay clear of it.
    readonly property int scrollBarRoom: 16

    implicitHeight: content.implicitHeight

    Column {
        id: content
        anchors.bottom: parent.bottom
        width: tools.width
        topPadding: 10
        bottomPadding: Theme.gap
        spacing: tools.boxGap

        Item {
            width: parent.width
            height: boxes.height

            // Laid out over the whole width, then moved right by the room its lines leave.
            Flow {
                id: boxes
                readonly property real usedWidth: childrenRect.width
                x: width - usedWidth
                width: parent.width - tools.scrollBarRoom
                spacing: tools.boxGap

                // The buttons first (they come first in the rows); a press asks the page for
                // the row's task.
                Repeater {
                    model: RowFilterModel {
                        sourceModel: Page.panel("tools")
                        kinds: ["button"]
                    }
                    // A button's own `icon` and `action` properties hide the roles of those
                    // names: they are read through the model.
                    delegate: ActionButton {
                        required property var model
                        required property string rowId
                        objectName: rowId
                        text: model.label
                        iconName: model.icon
                        fill: Page.primaryColor
                        onClicked: Page.act(model.action)
                    }
                }

                // Then the sliders, each in its box.
                Repeater {
                    model: RowFilterModel {
                        sourceModel: Page.panel("tools")
                        kinds: ["slider"]
                    }
                    delegate: OptionControl {
                        required property string rowId
                        objectName: rowId
                        width: tools.boxWidth
                        onActed: (action, value) => Page.act(action, value)
                    }
                }
            }
        }

        // The credit line (the tools' one text row), centred under the boxes.
        Item {
            width: parent.width
            height: credits.height

            FirstRowItem {
                id: credits
                x: boxes.x + (boxes.usedWidth - width) / 2
                model: RowFilterModel {
                    sourceModel: Page.panel("tools")
                    kinds: ["text"]
                }
                roles: ["rowId", "text"]
                component: SelectableText {
                    required text
                    required property string rowId
                    objectName: rowId
                }
            }
        }
    }
}
