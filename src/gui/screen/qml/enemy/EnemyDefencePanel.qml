import QtQuick
import Drovank

// The enemy's level and the DEF reduction, on sliders in the current character's colours; the
// two sliders start at one x.
RowsPanel {
    objectName: "panel.enemydefence"
    rows: Page.panel("enemydefence")
    sliderActiveColor: Page.primaryColor
    sliderInactiveColor: Page.lightPrimaryColor
    captionsBeside: true
    slidersAlike: true
    onActed: (action, value) => Page.act(action, value)
}
