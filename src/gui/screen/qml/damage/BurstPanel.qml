import QtQuick
import Drovank

// The current character's elemental burst. A character without one gets no rows, and then no
// card at all.
RowsPanel {
    objectName: "panel.burst"
    rows: Page.panel("burst")
    visible: rows.count > 0
}
