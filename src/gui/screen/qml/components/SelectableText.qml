import QtQuick
import Drovank

// Text that costs no more than a plain Text until someone wants to copy from it: a press and
// hold or a right click (watched for the whole window by HoldToSelect, which calls
// startSelecting) lays a read-only editor for selecting (SelectionEditor) over it, with a menu
// that offers copying and selecting all and nothing else. When the editor loses focus the plain
// text is back. The editor and its menu exist only while selecting: a panel shows hundreds of
// texts, so this is the Text itself, nothing more.
Text {
    id: selectable

    // Owners set `text`; a delegate that takes it from its model says `required text` itself
    // (marked here, it measurably slows making every one of them).
    property int pixelSize: Theme.textSize
    property bool bold: false
    property string accessibleName: selectable.text
    // The editor and its menu while selecting, set by startSelecting and stopSelecting (plain
    // values rather than bindings: hundreds of texts would each evaluate them at start).
    property bool selecting: false
    // Typed loosely: naming the editor's type here would load its file with every text's.
    property var editor: null
    property QtObject menu: null

    color: Theme.textColor
    font.pixelSize: selectable.pixelSize
    font.bold: selectable.bold
    // Text.PlainText or Text.StyledText (shown as rich text while selecting).
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: selectable.accessibleName

    // Turns selectable and opens the menu at a point (in this item's coordinates).
    function startSelecting(position: point, selectWord: bool) {
        if (!selecting) {
            // The editor shows the text in its colour and makes this one see-through.
            const made = Qt.createComponent("SelectionEditor.qml").createObject(selectable, {
                shownText: selectable.text,
                shownColor: selectable.color,
                pixelSize: selectable.pixelSize,
                bold: selectable.bold,
                plainWrapMode: selectable.wrapMode,
                styled: selectable.textFormat === Text.StyledText,
                accessibleName: selectable.accessibleName,
                accessibleIgnored: selectable.Accessible.ignored,
                covered: selectable,
                width: selectable.width
            });
            made.finished.connect(selectable.stopSelecting);
            editor = made;
            menu = made.menu;
            selecting = true;
        }
        editor.forceActiveFocus();
        if (selectWord)
            editor.selectWordAt(position);
        editor.menu.popup(editor, position);
    }

    function stopSelecting() {
        if (!selecting)
            return;
        const done = editor;
        editor = null;
        menu = null;
        selecting = false;
        done.selecting = false;
        // Where the selection holds the keys, they go back to what held them before it,
        // straight from the editor (never by way of the window's root).
        selectable.HoldToSelect.selectionEnds();
        // The text's own colour comes back before the editor goes, and the keys leave it now,
        // not when it is deleted.
        done.covering = false;
        done.focus = false;
        done.destroy();
    }
}
