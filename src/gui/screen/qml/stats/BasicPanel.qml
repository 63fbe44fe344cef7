import QtQuick
import Drovank

// ATK, HP, DEF, Energy Recharge and shield strength: each total over a breakdown of what adds
// to it.
RowsPanel {
    objectName: "panel.basic"
    rows: Page.panel("basic")
}
