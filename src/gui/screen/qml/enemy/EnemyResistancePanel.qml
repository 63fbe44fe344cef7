import QtQuick
import Drovank

// The enemy list and the eight resistances in effect.
RowsPanel {
    objectName: "panel.enemyresistance"
    rows: Page.panel("enemyresistance")
    captionsBeside: true
    onActed: (action, value) => Page.act(action, value)
}
