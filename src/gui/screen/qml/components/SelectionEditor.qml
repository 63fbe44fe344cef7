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
    readonly property alias menu: contextMenu
    // The plain Text under the editor, see-through while covering is set.
    property Text covered: null
    property bool covering: covered !== null

    signal finished()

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

    // Right clicks inside the editor open the menu again.
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (eventPoint) => contextMenu.popup(edit, eventPoint.position)
    }

    SelectionMenu {
        id: contextMenu
        onClosed: {
            if (!edit.activeFocus)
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
