import QtQuick
import Drovank

// The damage bonus sums, each over its breakdown. Thirteen blocks, mostly short or empty: they
// stand in the card's column rather than each in a scrolling frame.
RowsPanel {
    objectName: "panel.damageplus"
    rows: Page.panel("damageplus")
    scrollingBlocks: false
}
