pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// The options panel: its title over five collapsible sections of chips, sliders, dropdowns and
// digit boxes. Every delegate lives as long as its row id, so a section stays as open as the
// user left it and a box keeps its focus and text while the page recomputes.
PanelCard {
    id: panel

    objectName: "panel.options"

    Repeater {
        model: Page.panel("options")
        // A title or a section, each made only of what its kind shows.
        delegate: ChosenItem {
            id: row

            required property string rowId
            required property string kind
            // A title's text; a section's title, first open state and controls.
            required property string text
            required property string title
            required property bool open
            required property var entries

            objectName: "row." + rowId
            width: parent ? parent.width : 0
            itemFillsWidth: true
            component: kind === "title" ? titleKind : kind === "section" ? sectionKind : null

            Component {
                id: titleKind
                SelectableText {
                    text: row.text
                    pixelSize: Theme.titleSize
                    wrapMode: Text.Wrap
                }
            }
            Component {
                id: sectionKind
                Section {
                    id: section
                    objectName: "section." + row.rowId
                    title: row.title
                    // Only the first state comes from the rows; then it is the user's.
                    Component.onCompleted: section.open = row.open

                    Flow {
                        id: flow
                        objectName: "sectionFlow"
                        // The one form of the section's groups and units at this width.
                        readonly property SectionForm form: SectionForm {
                            lineWidth: flow.width
                        }
                        width: parent ? parent.width : 0
                        spacing: Theme.gap

                        // A closed section's controls are made when it first opens.
                        Repeater {
                            model: section.opened ? row.entries : null
                            delegate: OptionEntry {
                                // False while parked for a later control to take over.
                                required property bool present
                                visible: present
                                lineWidth: flow.width
                                form: flow.form
                                onActed: (action, value) => Page.act(action, value)
                            }
                        }
                    }
                }
            }
        }
    }
}
