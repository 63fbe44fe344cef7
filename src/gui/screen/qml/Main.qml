pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Drovank

// The window frame: the app bar, the drawer, the page body with its grid of five columns, the
// message bar and the banner's place. Everything shown comes from the page object and the
// grid's placement from its layout rules; layout only here.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: 1280
    height: 800
    visible: true
    title: "Drovank"

    color: Theme.pageColor
    Material.theme: Material.Light
    Material.primary: Page.primaryColor
    Material.accent: Page.primaryColor

    // The software renderer (offscreen tests, screenshots) has no shader effects, and a
    // Material control with an elevation shadow then draws no background at all: frame
    // controls go flat there.
    readonly property bool flatElevation: Page.softwareRenderer

    // The labels every selectable text and message bar shares, in the current language.
    readonly property var texts: Page.texts
    Binding {
        target: Theme
        property: "copyLabel"
        value: window.texts["Copy"] ?? "Copy"
    }
    Binding {
        target: Theme
        property: "selectAllLabel"
        value: window.texts["Select All"] ?? "Select All"
    }
    Binding {
        target: Theme
        property: "closeLabel"
        value: window.texts["Close"] ?? "Close"
    }

    header: AppBar {
        flatElevation: window.flatElevation
        onMenuRequested: drawer.open()
    }

    AppDrawer {
        id: drawer
        width: Math.min(304, window.width * 0.85)
        height: window.height
    }

    // The page body. A plain Flickable (not a ScrollView, which turns flicking off for the
    // mouse on desktops): mouse drags scroll it just as touch drags do.
    Flickable {
        id: body
        objectName: "pageBody"
        anchors.fill: parent
        contentWidth: width
        contentHeight: grid.height
        // Room under the grid for what stands over the page's bottom: the message bar while
        // one shows, and the floating button where the grid's last line reaches under it.
        // The last row can then scroll clear of both.
        bottomMargin: (messageBar.visible ? messageBar.height : 0)
                      + (grid.lastLineReaches(analysisButton.x) ? analysisButton.band : 0)
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {
            objectName: "pageScrollBar"
        }

        // The grid row: columns 1 to 4 and the tools column, each put where the layout rules
        // say for the window's size. Lines stack in order, each as tall as its tallest column.
        Item {
            id: grid
            objectName: "pageGrid"

            readonly property var layout: Page.gridLayout(window.width, window.height)
            readonly property real segment: width / layout.segments
            readonly property list<GridColumn> columns: [characterColumn, equipmentColumn,
                statsColumn, damageColumn, toolsColumn]

            function lineHeight(line: int): real {
                let tallest = 0;
                for (let c = 0; c < columns.length; ++c) {
                    if (columns[c].placement.line === line)
                        tallest = Math.max(tallest, columns[c].height);
                }
                return tallest;
            }
            function lineTop(line: int): real {
                let top = 0;
                for (let l = 0; l < line; ++l)
                    top += lineHeight(l);
                return top;
            }
            // Whether a column of the last line reaches past `x`.
            function lastLineReaches(x: real): bool {
                for (let c = 0; c < columns.length; ++c) {
                    if (columns[c].placement.line === layout.lines - 1
                            && columns[c].x + columns[c].width > x)
                        return true;
                }
                return false;
            }

            width: body.width
            height: lineTop(layout.lines)

            GridColumn {
                id: characterColumn
                objectName: "gridColumn.character"
                placement: grid.layout.columns[0]
                segment: grid.segment
                lineTop: grid.lineTop(placement.line)
                panelHeight: grid.layout.panelHeight

                CharacterPanel {
                    objectName: "panel.character"
                    width: parent.width
                    height: characterColumn.innerHeight
                }
            }

            GridColumn {
                id: equipmentColumn
                objectName: "gridColumn.equipment"
                placement: grid.layout.columns[1]
                segment: grid.segment
                lineTop: grid.lineTop(placement.line)
                panelHeight: grid.layout.panelHeight

                EquipmentPanel {
                    objectName: "panel.equipment"
                    width: parent.width
                }
            }

            GridColumn {
                id: statsColumn
                objectName: "gridColumn.stats"
                placement: grid.layout.columns[2]
                segment: grid.segment
                lineTop: grid.lineTop(placement.line)
                panelHeight: grid.layout.panelHeight

                BasicPanel {
                    objectName: "panel.basic"
                    width: parent.width
                }
                CritPanel {
                    objectName: "panel.crit"
                    width: parent.width
                }
                DamageBonusPanel {
                    objectName: "panel.damageplus"
                    width: parent.width
                }
                LaterPanel {
                    width: parent.width
                    source: Qt.resolvedUrl("stats/ReactionPanel.qml")
                }
                LaterPanel {
                    width: parent.width
                    source: Qt.resolvedUrl("enemy/EnemyResistancePanel.qml")
                }
                LaterPanel {
                    width: parent.width
                    source: Qt.resolvedUrl("enemy/EnemyDefencePanel.qml")
                }
                LaterPanel {
                    width: parent.width
                    source: Qt.resolvedUrl("options/OptionsPanel.qml")
                }
            }

            GridColumn {
                id: damageColumn
                objectName: "gridColumn.damage"
                placement: grid.layout.columns[3]
                segment: grid.segment
                lineTop: grid.lineTop(placement.line)
                panelHeight: grid.layout.panelHeight
                // The damage rows of all its panels take one form: values on one line where
                // every row's fit, else one a line.
                readonly property bool valuesStacked: normalAttackPanel.valuesNeedStacking
                    || skillPanel.valuesNeedStacking
                    || ((burstPlace.item as RowsPanel)?.valuesNeedStacking ?? false)

                NormalAttackPanel {
                    id: normalAttackPanel
                    width: parent.width
                    valuesStacked: damageColumn.valuesStacked
                }
                SkillPanel {
                    id: skillPanel
                    width: parent.width
                    valuesStacked: damageColumn.valuesStacked
                }
                LaterPanel {
                    id: burstPlace
                    width: parent.width
                    source: Qt.resolvedUrl("damage/BurstPanel.qml")
                }
                Binding {
                    target: burstPlace.item
                    property: "valuesStacked"
                    value: damageColumn.valuesStacked
                    when: burstPlace.item !== null
                }
                LaterPanel {
                    width: parent.width
                    source: Qt.resolvedUrl("damage/ElementalReactionsPanel.qml")
                }
            }

            GridColumn {
                id: toolsColumn
                objectName: "gridColumn.tools"
                placement: grid.layout.columns[4]
                segment: grid.segment
                lineTop: grid.lineTop(placement.line)
                panelHeight: grid.layout.panelHeight

                ToolsColumn {
                    width: parent.width
                }
            }
        }

        // The hidden label the dialogs write through the page refresh.
        Text {
            objectName: "dialogLabel"
            text: Page.dialogLabel
            visible: false
        }
    }

    // Every drag over the grid also goes to the hidden swipe sequence. The feed lies over the
    // body, which shows nothing but the grid, and sees each press before the controls under it.
    Item {
        objectName: "swipeArea"
        anchors.fill: body

        SwipeFeed {
            id: swipeFeed
        }
    }

    // Tab reaches controls below the fold, inside the scrolling columns and beneath the
    // floating button or the message bar: bring them in, clear of both.
    FocusFollower {
        flickables: [characterColumn.flickable, equipmentColumn.flickable, statsColumn.flickable,
            damageColumn.flickable, toolsColumn.flickable, body]
        covers: [analysisButton, messageBar]
    }

    // The floating button over the page's lower right corner, above the messages' place.
    // Above the message bar while one shows, as the bar would otherwise cover it.
    AnalysisButton {
        id: analysisButton
        // The strip of the page it takes: itself and its margins.
        readonly property real band: height + 2 * anchors.margins
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        anchors.bottomMargin: messageBar.visible ? messageBar.height + 16 : 16
        z: 1
    }

    // The page's messages, one at a time in the order raised: the page's message host keeps
    // the queue and says which bar is showing.
    MessageBar {
        id: messageBar
        objectName: "messageBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: 1
        visible: Page.messages.showing
        color: Page.messages.color
        text: Page.messages.text
        closable: Page.messages.closable
        onClosed: Page.messages.hideCurrent()
    }

    // The tools column's file and clipboard exchange of the build, with its file dialogs.
    BuildFileTasks {}

    // The banner's place: 320x50 once the banner has loaded, empty otherwise.
    footer: Item {
        objectName: "bannerBar"
        implicitHeight: Page.bannerLoaded ? 50 : 0

        Item {
            width: 320
            height: 50
            anchors.horizontalCenter: parent.horizontalCenter
            visible: Page.bannerLoaded
        }
    }
}
