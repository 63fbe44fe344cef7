pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Drovank

// The read-only editor a SelectableText puts over its text while someone selects from it, with
// a menu that offers copying and selecting all and nothing else. It is made from this file when
// selecting starts, so no text carries it before.
TextEdit {
    id: edit

    // What the plain text shows; `finished` says the editor is done (focus lost, Escape).
    required property string shownText
    required property color shownColor
    required property int pixelSize
    required property bool bold
    required property int plainWrapMode
    required property bool styled
    required property string accessibleName
    // Hidden from assistive tools where the text is (something else reads it).
    required property bool accessibleIgnored
    readonly property alias menu: contextMenu
    // The plain Text under the editor, see-through while covering is set.
    property Text covered: null
    property bool covering: covered !== null

    signal finished()

    // Selects the word at the character under a point (in the editor), as a painted text
    // does: by Unicode's word boundaries over the whole text, so "40.0" is one word.
    function selectWordAt(at: point) {
        let place = edit.positionAt(at.x, at.y);
        // The place nearest the point may lie after the character under it.
        if (place > 0) {
            const before = edit.positionToRectangle(place - 1);
            const after = edit.positionToRectangle(place);
            if (before.y === after.y && after.x > at.x)
                place -= 1;
        }
        const word = TextWords.wordAt(edit.getText(0, edit.length), place);
        edit.select(word[0], word[1]);
    }

    readOnly: true
    selectByMouse: true
    persistentSelection: true
    text: shownText
    color: shownColor
    font.pixelSize: pixelSize
    font.bold: bold
    wrapMode: plainWrapMode
    textFormat: styled ? TextEdit.RichText : TextEdit.PlainText
    selectionColor: Material.accent
    Accessible.name: accessibleName
    Accessible.ignored: accessibleIgnored

    onActiveFocusChanged: {
        if (!activeFocus && !contextMenu.visible)
            edit.finished();
    }
    Keys.onPressed: (event) => {
        const menuKey = event.key === Qt.Key_Menu
                || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier));
        if (menuKey) {
            const at = edit.cursorRectangle;
            contextMenu.popup(edit, Qt.point(at.x, at.y + at.height));
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape) {
            edit.finished();
            event.accepted = true;
        }
    }

    Binding {
        target: edit.covered
        property: "color"
        value: "transparent"
        when: edit.covering
    }

    // A press anywhere else (a blank part of the page, a control, the press that closes the
    // menu) ends selecting, as it ends a painted text's.
    readonly property PressAway away: PressAway {
        item: edit
        onPressed: edit.finished()
    }

    // A double click picks the word as a hold does (the editor's own would split "40.0").
    TapHandler {
        onDoubleTapped: (eventPoint) => edit.selectWordAt(eventPoint.position)
    }

    // The editor stands over its text while selecting, so the window's HoldToSelect finds it
    // under a right click or a finger's hold, as it finds a painted text that selects: the menu
    // again, at the point, and a hold picks the word there. (A mouse press on it is its own: it
    // selects by dragging.) False once the text has stopped selecting, as the editor goes.
    property bool selecting: true
    function startSelecting(position: point, selectWord: bool) {
        if (selectWord)
            edit.selectWordAt(position);
        contextMenu.popup(edit, position);
    }

    SelectionMenu {
        id: contextMenu
        // Closed by Escape or by an entry, the menu hands the keys back to the editor at once,
        // where selecting goes on, as a painted text's does; a press elsewhere has ended it
        // already, and the keys have gone back where they were.
        onAboutToHide: {
            if (edit.selecting && !edit.activeFocus)
                edit.forceActiveFocus(Qt.PopupFocusReason);
        }
        onClosed: {
            if (edit.selecting && !edit.activeFocus)
                edit.finished();
        }
        // Nothing selected: the whole text.
        onCopyChosen: {
            if (edit.selectedText.length > 0) {
                edit.copy();
            } else {
                edit.selectAll();
                edit.copy();
                edit.deselect();
            }
        }
        onSelectAllChosen: edit.selectAll()
    }
}
