import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The baseline of the start-up comparison: a Material window and one label, nothing else.
ApplicationWindow {
    width: 1400
    height: 900
    visible: true
    title: "Bare window"

    Material.theme: Material.Light

    Label {
        anchors.centerIn: parent
        text: "Bare window"
    }
}
