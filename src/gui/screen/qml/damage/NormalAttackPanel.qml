import QtQuick
import Drovank

// The current character's normal, charged and plunging attacks, their reactions and the
// equipped weapon's own hits; most rows sit in collapsible tiles.
RowsPanel {
    objectName: "panel.normalattack"
    rows: Page.panel("normalattack")
}
