import QtQuick

// The form a section's groups and units take at its width, alike for every one of them: each
// notes the width it needs on one line (0 while it is not shown), and they stand on one line only
// where every one of them fits; otherwise a group stands its controls one per line and a unit its
// chip over its box.
QtObject {
    property real lineWidth: 0
    // Needed one-line widths by the noting row's id.
    property var groupNeeds: ({})
    property var unitNeeds: ({})
    readonly property bool groupsInLine: widest(groupNeeds) <= lineWidth
    readonly property bool unitsInLine: widest(unitNeeds) <= lineWidth

    function widest(needs: var): real {
        let most = 0;
        for (const id in needs)
            most = Math.max(most, needs[id]);
        return most;
    }

    function note(group: bool, id: string, width: real) {
        const needs = group ? groupNeeds : unitNeeds;
        if (needs[id] === width)
            return;
        const changed = Object.assign({}, needs);
        changed[id] = width;
        if (group)
            groupNeeds = changed;
        else
            unitNeeds = changed;
    }
}
