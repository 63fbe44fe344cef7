import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A picker: a modal, scrolling list of options over the page. Tapping an option reports it
// through picked() and closes the dialog with "user1"; a dialog dismissed by a tap outside or
// the back action leaves dialogResult undefined, so nothing is refreshed.
Dialog {
    id: dialog

    property var dialogResult
    // Given once by the opener: the options do not change while the dialog is open, and a
    // page refresh in the meantime (a banner that loads) must not recreate the delegates and
    // lose the scroll.
    required property var options
    required property string titleText
    // No elevation shadow (see the window's flatElevation).
    required property bool flatElevation
    property real optionWidth: 400
    // One option's look; it reports a tap through choose().
    property Component delegate

    // Before the dialog closes: the choice applies while it is still open.
    signal picked(string optionId)

    function choose(optionId: string) {
        if (dialogResult !== undefined)
            return;  // a second tap while the dialog is closing
        dialog.picked(optionId);
        dialogResult = "user1";
        close();
    }

    anchors.centerIn: parent
    // As wide as the options; a title too long for that wraps. (Counting the wrapping title
    // in, as the style does, makes its width depend on itself.)
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    width: Math.min(implicitWidth, parent.width - 80)
    height: Math.min(implicitHeight, parent.height - 48)
    focus: true
    leftPadding: 8
    rightPadding: 8
    topPadding: 12
    bottomPadding: 16
    title: titleText
    // The elevation shadow is a shader effect: without it (software renderer) Material draws
    // no background at all.
    Material.elevation: flatElevation ? 0 : 24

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
        objectName: "pickerList"
        implicitWidth: dialog.optionWidth
        implicitHeight: contentHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: dialog.options
        delegate: dialog.delegate
        ScrollBar.vertical: ScrollBar {}
    }
}
