import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A picker: a modal, scrolling list of options over the page. Tapping an option applies the
// choice through the page and closes the dialog with "user1"; a dialog dismissed by a tap
// outside or the back action leaves dialogResult undefined, so nothing is refreshed.
Dialog {
    id: dialog

    property var dialogResult
    property string picker     // "weapon", "setA" or "setB"
    property string titleKey
    property real optionWidth: 400
    property alias delegate: list.delegate

    // Read once: the options do not change while the dialog is open, and a page refresh in the
    // meantime (a banner that loads) must not recreate the delegates and lose the scroll.
    readonly property var options: page.pickerOptions(picker)

    function choose(id) {
        if (dialogResult !== undefined)
            return;  // a second tap while the dialog is closing
        page.pick(picker, id);
        dialogResult = "user1";
        close();
    }

    anchors.centerIn: parent
    width: Math.min(implicitWidth, parent.width - 80)
    height: Math.min(implicitHeight, parent.height - 48)
    focus: true
    leftPadding: 8
    rightPadding: 8
    topPadding: 12
    bottomPadding: 16
    title: page.tr(titleKey, page.revision)
    // The elevation shadow is a shader effect: without it (software renderer) Material draws
    // no background at all.
    Material.elevation: softwareRenderer ? 0 : 24

    header: Label {
        objectName: "pickerTitle"
        text: dialog.title
        padding: 24
        bottomPadding: 0
        color: "black"
        font.pixelSize: 20
        font.weight: Font.Medium
        wrapMode: Text.Wrap
    }

    contentItem: ListView {
        id: list
        objectName: "pickerList"
        implicitWidth: dialog.optionWidth
        implicitHeight: contentHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: dialog.options
        ScrollBar.vertical: ScrollBar {}
    }
}
