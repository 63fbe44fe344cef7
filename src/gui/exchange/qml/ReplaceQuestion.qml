import QtQuick
import QtQuick.Controls.Material
import Drovank

// Whether a file that is there already is to be replaced: "Cancel" and "Replace". The keyboard
// starts on "Cancel" (marked when a key brought the question), so one Return too many after the
// save dialog's loses nothing; Escape, a tap outside and the back action cancel as "Cancel"
// does. Accepted means replace.
Dialog {
    id: dialog
    objectName: "replaceQuestion"

    property string question
    property string replaceLabel
    property string cancelLabel

    // Asks anew, in the page's language.
    function ask(text: string, replaceText: string, cancelText: string) {
        dialog.question = text;
        dialog.replaceLabel = replaceText;
        dialog.cancelLabel = cancelText;
        dialog.open();
    }

    anchors.centerIn: parent
    width: Math.min(480, parent.width - 48)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    leftPadding: 24
    rightPadding: 24
    topPadding: 24
    bottomPadding: 24
    // The elevation shadow is a shader effect: without it (software renderer) Material draws
    // no background at all.
    Material.elevation: Page.softwareRenderer ? 0 : 24
    // What assistive tools call the dialog, which takes the focus as a whole. (The popup's own
    // item is the content's parent.)
    onAboutToShow: dialog.contentItem.parent.Accessible.name = dialog.question

    contentItem: Column {
        spacing: 2 * Theme.gap

        Label {
            objectName: "replaceQuestionText"
            width: parent.width
            // A file's name is shown as it is, never read as markup.
            textFormat: Text.PlainText
            text: dialog.question
            color: Theme.textColor
            font.pixelSize: Theme.textSize
            wrapMode: Text.Wrap
        }
        Row {
            width: parent.width
            spacing: Theme.gap

            ActionButton {
                // The keyboard starts here each time the question opens, handed over as a
                // popup's: the mark shows when a key accepted the save dialog, and not after a
                // click on its Save button.
                readonly property bool asking: dialog.opened
                onAskingChanged: {
                    if (asking)
                        forceActiveFocus(Qt.PopupFocusReason);
                }
                objectName: "replaceCancelButton"
                width: (parent.width - parent.spacing) / 2
                iconName: "cancel"
                text: dialog.cancelLabel
                fill: Page.primaryColor
                onClicked: dialog.reject()
            }
            ActionButton {
                objectName: "replaceButton"
                width: (parent.width - parent.spacing) / 2
                iconName: "download"
                text: dialog.replaceLabel
                fill: Page.primaryColor
                onClicked: dialog.accept()
            }
        }
    }
}
