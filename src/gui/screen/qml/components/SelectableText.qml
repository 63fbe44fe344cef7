import QtQuick
import Drovank

// Text that costs no more than a plain Text until someone wants to copy from it: a press and
// hold or a right click swaps in a read-only editor for selecting (SelectionEditor), with a
// menu that offers copying and selecting all and nothing else. When the editor loses focus
// the plain text is back. The editor and its menu exist only while selecting: a panel shows
// hundreds of texts.
Item {
    id: selectable

    required property string text
    property alias color: plain.color
    property int pixelSize: Theme.textSize
    property bool bold: false
    property alias wrapMode: plain.wrapMode
    property alias horizontalAlignment: plain.horizontalAlignment
    // Text.PlainText or Text.StyledText (shown as rich text while selecting).
    property alias textFormat: plain.textFormat
    property string accessibleName: selectable.text
    readonly property bool selecting: editor !== null
    property SelectionEditor editor: null
    readonly property QtObject menu: editor ? editor.menu : null

    implicitWidth: plain.implicitWidth
    implicitHeight: plain.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: selectable.accessibleName

    // Turns selectable and opens the menu at a point (in this item's coordinates).
    function startSelecting(position: point, selectWord: bool) {
        if (!editor) {
            const made = Qt.createComponent("SelectionEditor.qml").createObject(selectable, {
                shownText: selectable.text,
                shownColor: plain.color,
                pixelSize: selectable.pixelSize,
                bold: selectable.bold,
                plainWrapMode: plain.wrapMode,
                styled: plain.textFormat === Text.StyledText,
                accessibleName: selectable.accessibleName,
                width: selectable.width
            });
            made.finished.connect(selectable.stopSelecting);
            editor = made as SelectionEditor;
        }
        editor.forceActiveFocus();
        if (selectWord) {
            editor.cursorPosition = editor.positionAt(position.x, position.y);
            editor.selectWord();
        }
        editor.menu.popup(editor, position);
    }

    function stopSelecting() {
        if (!editor)
            return;
        editor.destroy();
        editor = null;
    }

    Text {
        id: plain
        width: selectable.width
        visible: !selectable.selecting
        text: selectable.text
        color: Theme.textColor
        font.pixelSize: selectable.pixelSize
        font.bold: selectable.bold
        textFormat: Text.PlainText
    }

    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        longPressThreshold: Theme.holdToSelect / 1000
        onTapped: (eventPoint, button) => {
            if (button === Qt.RightButton)
                selectable.startSelecting(eventPoint.position, false);
        }
        onLongPressed: selectable.startSelecting(point.position, true)
    }
}
