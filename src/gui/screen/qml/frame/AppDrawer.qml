import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Drovank

// Side drawer: the current character, the ten characters, the three languages. Its size is
// the window's business.
Drawer {
    objectName: "drawer"
    // Material's drawer background is a layer with a shadow effect whatever the elevation.
    background.layer.enabled: !Page.softwareRenderer && position > 0

    // A plain Flickable underneath as well, so the mouse drags it like a finger.
    // Its header and entries reach it through the attached ListView.view.
    ListView {
        objectName: "drawerList"
        anchors.fill: parent
        clip: true
        ScrollBar.vertical: ScrollBar {}

        header: Rectangle {
            objectName: "drawerHeader"
            width: ListView.view ? ListView.view.width : 0
            height: 150
            color: Page.primaryColor

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 4

                Rectangle {
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    radius: 32
                    color: "white"
                    clip: true

                    Image {
                        anchors.fill: parent
                        anchors.margins: 4
                        source: Page.characterIcon
                        fillMode: Image.PreserveAspectFit
                    }
                }
                Label {
                    text: Page.characterName
                    color: "white"
                    font.pixelSize: 18
                    font.bold: true
                }
                Label {
                    text: Page.characterEnglishName
                    color: "white"
                }
            }
        }

        // Built once: the entries are constant, only their texts follow the locale.
        model: {
            const rows = [{ kind: "section", key: "character" }];
            for (const id of Page.characterIds)
                rows.push({ kind: "character", key: id });
            rows.push({ kind: "section", key: "Languages" });
            for (const language of Page.languages)
                rows.push({ kind: "language", key: language.tag, name: language.name });
            return rows;
        }

        delegate: ItemDelegate {
            id: entry
            required property var modelData
            readonly property bool isSection: modelData.kind === "section"
            width: ListView.view.width
            height: isSection ? 32 : 48
            enabled: !isSection
            objectName: "drawer." + modelData.kind + "." + modelData.key
            // Languages are named in themselves; the rest follows the locale.
            text: modelData.kind === "language" ? modelData.name : Page.texts[modelData.key]
            font.bold: isSection
            background: Rectangle {
                color: entry.isSection ? "#eeeeee" : "transparent"
            }
            onClicked: {
                if (modelData.kind === "character")
                    Page.selectcharacter(modelData.key);
                else if (modelData.kind === "language")
                    Page.setlanguage(modelData.key);
            }
        }
    }
}
