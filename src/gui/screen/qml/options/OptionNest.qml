pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// The controls of a "group" row, as a centred wrapping row as wide as the line, or of a "unit"
// row, kept together so they wrap as one. Their reports come out as
// acted(action, value).
Item {
    id: nest

    property string kind
    property var entries
    property real lineWidth: 0
    readonly property bool group: kind === "group"

    signal acted(string action, var value)

    implicitWidth: group ? lineWidth : unit.implicitWidth
    implicitHeight: group ? flow.implicitHeight : unit.implicitHeight

    CentredFlow {
        id: flow
        objectName: "centredRow"
        visible: nest.group
        width: nest.lineWidth
        spacing: Theme.gap

        Repeater {
            model: nest.group ? nest.entries : null
            delegate: OptionEntry {
                // False while parked for a later control to take over.
                required property bool present
                visible: present
                lineWidth: nest.lineWidth
                onActed: (action, value) => nest.acted(action, value)
            }
        }
    }

    // Side by side on their bottom line while they fit the line, else one over the other.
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
        columns: sideBySideWidth <= nest.lineWidth ? Math.max(1, members.count) : 1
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
                onActed: (action, value) => nest.acted(action, value)
            }
        }
    }
}
