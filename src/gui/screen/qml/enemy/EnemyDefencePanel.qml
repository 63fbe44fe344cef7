import QtQuick
import Drovank

// The enemy's level and the DEF reduction, on sliders in the current character's colours.
RowsPanel {
    objectName: "panel.enemydefence"
    rows: Page.panel("enemydefence")
    sliderActiveColor: Page.primaryColor
    sliderInactiveColor: Page.lightPrimaryColor
    captionsBeside: true
    onActed: (action, value) => Page.act(action, value)
}
