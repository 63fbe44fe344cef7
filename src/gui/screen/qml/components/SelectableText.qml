pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Drovank

// Text that costs no more than a plain Text until someone wants to copy from it: a press and
// hold or a right click swaps in a read-only editor for selecting, with a menu that offers
// copying and selecting all and nothing else. When the editor loses focus the plain text is
// back. The editor and its menu exist only while selecting: a panel shows hundreds of texts.
Item {
    id: selectable

    required property string text
    property color color: Theme.textColor
    property int pixelSize: Theme.textSize
    property bool bold: false
    property int wrapMode: Text.NoWrap
    // Text.PlainText or Text.StyledText (shown as rich text while selecting).
    property int textFormat: Text.PlainText
    property string accessibleName: selectable.text
    property string copyLabel: Theme.copyLabel
    property string selectAllLabel: Theme.selectAllLabel
    readonly property bool selecting: editor !== null
    property TextEdit editor: null
    property Menu menu: null

    implicitWidth: plain.implicitWidth
    implicitHeight: plain.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: selectable.accessibleName

    // Turns selectable and opens the menu at a point (in this item's coordinates).
    function startSelecting(position: point, selectWord: bool) {
        if (!editor)
            editor = editorComponent.createObject(selectable) as TextEdit;
        editor.forceActiveFocus();
        if (selectWord) {
            editor.cursorPosition = editor.positionAt(position.x, position.y);
            editor.selectWord();
        }
        menu.popup(editor, position);
    }

    function stopSelecting() {
        if (!editor)
            return;
        editor.destroy();
        editor = null;
        menu = null;
    }

    Text {
        id: plain
        width: selectable.width
        visible: !selectable.selecting
        text: selectable.text
        color: selectable.color
        font.pixelSize: selectable.pixelSize
        font.bold: selectable.bold
        wrapMode: selectable.wrapMode
        textFormat: selectable.textFormat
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

    Component {
        id: editorComponent

        TextEdit {
            id: edit

            width: selectable.width
            readOnly: true
            selectByMouse: true
            persistentSelection: true
            text: selectable.text
            color: selectable.color
            font.pixelSize: selectable.pixelSize
            font.bold: selectable.bold
            wrapMode: selectable.wrapMode
            textFormat: selectable.textFormat === Text.StyledText ? TextEdit.RichText : TextEdit.PlainText
            selectionColor: Material.accent
            Accessible.name: selectable.accessibleName

            Component.onCompleted: selectable.menu = contextMenu
            onActiveFocusChanged: {
                if (!activeFocus && !contextMenu.visible)
                    selectable.stopSelecting();
            }
            Keys.onPressed: (event) => {
                const menuKey = event.key === Qt.Key_Menu
                        || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier));
                if (menuKey) {
                    const at = edit.cursorRectangle;
                    contextMenu.popup(edit, Qt.point(at.x, at.y + at.height));
                    event.accepted = true;
                } else if (event.key === Qt.Key_Escape) {
                    selectable.stopSelecting();
                    event.accepted = true;
                }
            }

            // Right clicks inside the editor open the menu again.
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: (eventPoint) => contextMenu.popup(edit, eventPoint.position)
            }

            Menu {
                id: contextMenu
                Material.elevation: 0
                onClosed: {
                    if (!edit.activeFocus)
                        selectable.stopSelecting();
                }

                MenuItem {
                    objectName: "copyItem"
                    text: selectable.copyLabel
                    // Nothing selected: the whole text.
                    onTriggered: {
                        if (edit.selectedText.length > 0) {
                            edit.copy();
                        } else {
                            edit.selectAll();
                            edit.copy();
                            edit.deselect();
                        }
                    }
                }
                MenuItem {
                    objectName: "selectAllItem"
                    text: selectable.selectAllLabel
                    onTriggered: edit.selectAll()
                }
            }
        }
    }
}
