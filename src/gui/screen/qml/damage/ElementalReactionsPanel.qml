import QtQuick
import Drovank

// The damage of the transformative reactions, each value over its bar.
RowsPanel {
    objectName: "panel.elementalreactions"
    rows: Page.panel("elementalreactions")
}
