import QtQuick
import Drovank

// CRIT Rate and CRIT DMG: each total over a breakdown of what adds to it.
RowsPanel {
    objectName: "panel.crit"
    rows: Page.panel("crit")
}
