pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// The controls of a "group" row, as a centred wrapping row as wide as the line, or of a "unit"
// row, kept together so they wrap as one; in the form their section gives (SectionForm). Their
// reports come out as acted(action, value).
Item {
    id: nest

    property string kind
    property var entries
    property real lineWidth: 0
    // The form its section's groups and units take, and the row id it notes its width by.
    property SectionForm form: null
    property string key
    readonly property bool group: kind === "group"
    // The width it needs on one line while shown.
    readonly property real oneLineNeeds: !visible ? 0 : group ? flow.oneLineWidth
                                                              : unit.sideBySideWidth

    onOneLineNeedsChanged: noteNeeds()
    onFormChanged: noteNeeds()
    Component.onDestruction: {
        if (form)
            form.note(group, key, 0);
    }
    function noteNeeds() {
        if (form && key.length > 0)
            form.note(group, key, oneLineNeeds);
    }

    signal acted(string action, var value)

    implicitWidth: group ? lineWidth : unit.implicitWidth
    implicitHeight: group ? flow.implicitHeight : unit.implicitHeight

    CentredFlow {
        id: flow
        objectName: "centredRow"
        visible: nest.group
        width: nest.lineWidth
        spacing: Theme.gap
        onePerLine: nest.form ? !nest.form.groupsInLine : false

        Repeater {
            model: nest.group ? nest.entries : null
            delegate: OptionEntry {
                // False while parked for a later control to take over.
                required property bool present
                visible: present
                lineWidth: nest.lineWidth
                form: nest.form
                onActed: (action, value) => nest.acted(action, value)
            }
        }
    }

    // Side by side on their bottom line while every unit of the section fits the line (this one
    // while it does, without a section), else one over the other.
    Grid {
        id: unit
        objectName: "unitRow"
        readonly property real sideBySideWidth: {
            let sum = 0;
            for (let i = 0; i < members.count; ++i) {
                const member = members.itemAt(i);
                if (member)
                    sum += member.width + (i > 0 ? spacing : 0);
            }
            return sum;
        }
        visible: !nest.group
        readonly property bool sideBySide: nest.form ? nest.form.unitsInLine
                                                     : sideBySideWidth <= nest.lineWidth
        columns: sideBySide ? Math.max(1, members.count) : 1
        // Closer than the row's own spacing, so a unit reads as one.
        spacing: Theme.smallGap
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignBottom

        Repeater {
            id: members
            model: nest.group ? null : nest.entries
            delegate: OptionEntry {
                required property bool present
                visible: present
                // Each may take the whole line: side by side only when they fit as they are.
                lineWidth: nest.lineWidth
                form: nest.form
                onActed: (action, value) => nest.acted(action, value)
            }
        }
    }
}
