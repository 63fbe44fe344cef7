import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Side drawer: the current character, the ten characters, the three languages.
Drawer {
    id: drawer
    objectName: "drawer"
    width: Math.min(300, window.width * 0.8)
    height: window.height
    // Material's drawer background is a layer with a shadow effect whatever the elevation.
    background.layer.enabled: !window.flatElevation && position > 0

    // A plain Flickable underneath as well, so the mouse drags it like a finger.
    ListView {
        id: list
        objectName: "drawerList"
        anchors.fill: parent
        clip: true
        ScrollBar.vertical: ScrollBar {}

        header: Rectangle {
            width: list.width
            height: 150
            color: page.primaryColor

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
                        source: page.characterIcon
                        fillMode: Image.PreserveAspectFit
                    }
                }
                Label {
                    text: page.characterName
                    color: "white"
                    font.pixelSize: 18
                    font.bold: true
                }
                Label {
                    text: page.characterEnglishName
                    color: "white"
                }
            }
        }

        model: {
            const rows = [{ kind: "section", key: "character" }];
            for (const id of page.characterIds)
                rows.push({ kind: "character", key: id });
            rows.push({ kind: "section", key: "Languages" });
            for (const language of page.languages)
                rows.push({ kind: "language", key: language.tag, name: language.name });
            return rows;
        }

        delegate: ItemDelegate {
            required property var modelData
            width: list.width
            height: modelData.kind === "section" ? 32 : 48
            enabled: modelData.kind !== "section"
            objectName: "drawer." + modelData.kind + "." + modelData.key
            text: modelData.kind === "language" ? modelData.name : page.tr(modelData.key, page.revision)
            font.bold: modelData.kind === "section"
            background: Rectangle {
                color: modelData.kind === "section" ? "#eeeeee" : "transparent"
            }
            onClicked: {
                if (modelData.kind === "character")
                    page.selectcharacter(modelData.key);
                else if (modelData.kind === "language")
                    page.setlanguage(modelData.key);
            }
        }
    }
}
