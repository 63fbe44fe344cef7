import QtQuick
import Drovank

// The current character's elemental skill: its attacks, their reactions, and a construct's HP
// or a shield's absorption.
RowsPanel {
    objectName: "panel.skill"
    rows: Page.panel("skill")
}
