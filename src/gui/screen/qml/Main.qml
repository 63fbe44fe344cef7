import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Drovank

// The window frame. Everything shown comes from the page object; layout only here.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: 1280
    height: 800
    visible: true
    title: "Drovank"

    Material.theme: Material.Light
    Material.primary: Page.primaryColor
    Material.accent: Page.primaryColor

    // The software renderer (offscreen tests, screenshots) has no shader effects, and a
    // Material control with an elevation shadow then draws no background at all: frame
    // controls go flat there.
    readonly property bool flatElevation: Page.softwareRenderer

    component EquipmentButton: Button {
        id: equipmentButton
        required property string picker
        required property var choice
        required property bool flatElevation
        property string prefix
        objectName: "equipment." + picker
        text: prefix + choice.text
        icon.source: choice.image
        icon.color: "transparent"  // the picture as it is, not tinted
        icon.width: 40
        icon.height: 40
        font.capitalization: Font.MixedCase
        // Its background is drawn through the elevation layer (see flatElevation).
        background.layer.enabled: !equipmentButton.flatElevation
    }

    header: ToolBar {
        objectName: "appBar"
        Material.foreground: "white"
        Material.elevation: window.flatElevation ? 0 : 4

        RowLayout {
            anchors.fill: parent
            spacing: 10

            ToolButton {
                id: menuButton
                objectName: "menuButton"
                text: "\u2630"
                font.pixelSize: 20
                onClicked: drawer.open()
            }
            Label {
                objectName: "appBarTitle"
                Layout.fillWidth: true
                text: Page.title
                color: "white"
                font.pixelSize: 20
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
            Item {
                Layout.preferredWidth: menuButton.width
            }
        }
    }

    AppDrawer {
        id: drawer
        width: Math.min(300, window.width * 0.8)
        height: window.height
    }

    // The page body. A plain Flickable (not a ScrollView, which turns flicking off for the
    // mouse on desktops): mouse drags scroll it just as touch drags do.
    Flickable {
        id: body
        objectName: "pageBody"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 40
        flickableDirection: Flickable.VerticalFlick
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: 20
            y: 20
            width: body.width - 40
            spacing: 16

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 140
                radius: 8
                color: Page.lightPrimaryColor

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 16

                    Image {
                        Layout.preferredWidth: 96
                        Layout.preferredHeight: 96
                        source: Page.characterIcon
                        fillMode: Image.PreserveAspectFit
                        visible: status === Image.Ready
                    }
                    Label {
                        objectName: "characterName"
                        Layout.fillWidth: true
                        text: Page.characterName
                        color: Page.primaryColor
                        font.pixelSize: 40
                        font.bold: true
                        elide: Text.ElideRight
                    }
                }
            }

            // Stand-in for the equipment cards until the input panel arrives: the current weapon
            // and sets, each opening its picker.
            Flow {
                objectName: "equipmentRow"
                Layout.fillWidth: true
                spacing: 12

                EquipmentButton {
                    picker: "weapon"
                    choice: Page.weaponChoice
                    flatElevation: window.flatElevation
                    onClicked: Page._showSimpleDialogw()
                }
                EquipmentButton {
                    picker: "setA"
                    prefix: "A: "
                    choice: Page.setAChoice
                    flatElevation: window.flatElevation
                    onClicked: Page._showSimpleDialogasA()
                }
                EquipmentButton {
                    picker: "setB"
                    prefix: "B: "
                    choice: Page.setBChoice
                    flatElevation: window.flatElevation
                    onClicked: Page._showSimpleDialogasB()
                }
            }

            // The hidden label the dialogs write through the page refresh.
            Text {
                objectName: "dialogLabel"
                text: Page.dialogLabel
                visible: false
            }
        }
    }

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
