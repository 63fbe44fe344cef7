pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Drovank

// The app bar: the drawer's menu button, then the title and the version chip in one row,
// centred and scaled down as a whole on a window too narrow for it (never elided).
ToolBar {
    id: bar

    required property bool flatElevation
    readonly property int versionChipHeight: 28

    signal menuRequested()

    objectName: "appBar"
    Material.foreground: "white"
    Material.elevation: flatElevation ? 0 : 4

    readonly property var texts: Page.texts

    ToolButton {
        id: menuButton
        objectName: "menuButton"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: "\u2630"
        font.pixelSize: Theme.titleSize
        focusPolicy: Qt.StrongFocus
        Accessible.name: bar.texts["Menu"] ?? "Menu"
        // Qt 6.4 leaves a button's own press action unanswered.
        Accessible.onPressAction: menuButton.clicked()
        Keys.onReturnPressed: menuButton.clicked()
        Keys.onEnterPressed: menuButton.clicked()
        onClicked: bar.menuRequested()

        HighlightFace {
            control: menuButton
            pressed: menuButton.pressed
        }
        FocusFrame {
            objectName: "focusRing"
            around: menuButton
            margins: Theme.smallGap
            shown: menuButton.KeyMark.shown
            color: menuButton.Material.foreground
        }
    }

    // Centred in the whole bar while it fits between the menu button and its mirror image.
    FitToWidth {
        id: fit
        objectName: "appBarRow"
        readonly property real room: bar.width - 2 * (menuButton.width + Theme.smallGap)
        anchors.centerIn: parent
        width: Math.min(room, implicitWidth)

        Row {
            spacing: 10

            Repeater {
                model: Page.panel("appbar")
                // The title or the version chip, each made only of its own parts.
                delegate: ChosenItem {
                    id: entry

                    required property string rowId
                    required property string kind
                    required property string text

                    readonly property bool isTitle: kind === "title"

                    // A title is as big as its text; a chip as wide as its text and its padding.
                    width: implicitWidth
                    height: isTitle ? implicitHeight : bar.versionChipHeight
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    component: isTitle ? titleKind : chipKind

                    Component {
                        id: titleKind
                        Label {
                            objectName: "appBarTitle"
                            text: entry.text
                            color: "white"
                            font.pixelSize: Theme.titleSize
                        }
                    }

                    // The version chip: white, rounded, its text whole in the theme's colour
                    // (the row scales it with the title where the bar is narrow).
                    Component {
                        id: chipKind
                        Rectangle {
                            implicitWidth: chipText.implicitWidth + 2 * Theme.gap
                            width: entry.width
                            height: entry.height
                            radius: height / 2
                            color: "white"

                            Text {
                                id: chipText
                                objectName: entry.rowId
                                anchors.centerIn: parent
                                text: entry.text
                                color: Page.primaryColor
                                font.pixelSize: Theme.textSize
                                Accessible.role: Accessible.StaticText
                                Accessible.name: entry.text
                            }
                        }
                    }
                }
            }
        }
    }
}
