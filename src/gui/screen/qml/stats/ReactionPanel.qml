import QtQuick
import Drovank

// Where Elemental Mastery comes from, and what it and the sets add to each reaction.
RowsPanel {
    objectName: "panel.reaction"
    rows: Page.panel("reaction")
}
