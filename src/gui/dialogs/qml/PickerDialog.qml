import QtQuick
import QtQuick.Controls.Material

// A picker: a modal, scrolling list of options over the page. Tapping an option reports it
// through picked() and closes the dialog with "user1"; a dialog dismissed by a tap outside or
// the back action leaves dialogResult undefined, so nothing is refreshed. The keyboard works
// the list from the moment it opens, on the current choice: arrows move, Return or Space
// picks, Escape dismisses.
Dialog {
    id: dialog

    property var dialogResult
    // Given once by the opener: the options do not change while the dialog is open, and a
    // page refresh in the meantime (a banner that loads) must not recreate the delegates and
    // lose the scroll.
    required property var options
    required property string titleText
    // The option chosen now (none when the list does not hold it).
    property string currentId
    // The action a pick reports, with the option's id ("pick/weapon"), as the opener names it.
    required property string pickAction
    // No elevation shadow (see the window's flatElevation).
    required property bool flatElevation
    property real optionWidth: 400
    // One option's look; it reports a tap through choose().
    property Component delegate

    // Before the dialog closes: the choice applies while it is still open.
    signal picked(string optionId)

    // The keyboard starts on the current choice, shown in the middle of the list.
    function focusCurrent() {
        const list = contentItem as ListView;
        for (let i = 0; i < options.length; ++i) {
            if (options[i].id === currentId) {
                list.currentIndex = i;
                list.positionViewAtIndex(i, ListView.Center);
                return;
            }
        }
    }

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

        focus: true
        keyNavigationEnabled: true
        currentIndex: -1
        highlightMoveDuration: 0
        // Hidden until a key moves or picks, so a tap-only session shows no option marked.
        highlight: Rectangle {
            objectName: "pickerHighlight"
            visible: false
            z: 2  // a frame over the option, not under its picture
            color: "transparent"
            radius: 4
            border.width: 2
            border.color: Material.accent
        }
        Accessible.role: Accessible.List
        Accessible.name: dialog.titleText

        // Up and Down go on to the list; Escape goes on to the dialog, which closes.
        Keys.onPressed: (event) => {
            if (highlightItem)
                highlightItem.visible = true;
            switch (event.key) {
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Space:
                if (currentIndex >= 0)
                    dialog.choose(dialog.options[currentIndex].id);
                event.accepted = true;
                break;
            case Qt.Key_Home:
                currentIndex = 0;
                event.accepted = true;
                break;
            case Qt.Key_End:
                currentIndex = count - 1;
                event.accepted = true;
                break;
            }
        }
    }

    onAboutToShow: focusCurrent()
}
