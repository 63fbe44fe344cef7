import QtQuick
import QtQuick.Controls.Material
import Drovank

// The link to a stored build: selectable (copy and select all only), "Open Link" and "Copy Link".
// Neither button closes it; a tap outside or the back action does, without a result, so the
// page stays as it was.
Dialog {
    id: dialog
    // The page's labels by key.
    readonly property var texts: Page.texts
    objectName: "shareLinkDialog"

    // Never set: this dialog has no result.
    property var dialogResult
    required property ShareLink session

    anchors.centerIn: parent
    width: Math.min(480, parent.width - 48)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    leftPadding: 24
    rightPadding: 24
    topPadding: 16
    bottomPadding: 24
    title: session.titleText
    // The elevation shadow is a shader effect: without it (software renderer) Material draws
    // no background at all.
    Material.elevation: Page.softwareRenderer ? 0 : 24
    // What assistive tools call the dialog, which takes the focus as a whole. (The popup's own
    // item, which has the focus, is the content's parent.)
    onAboutToShow: dialog.contentItem.parent.Accessible.name = dialog.texts["Link to this build"] ?? ""

    header: Label {
        objectName: "shareLinkTitle"
        text: dialog.title
        padding: 24
        bottomPadding: 0
        color: "black"
        font.pixelSize: Theme.titleSize
        font.weight: Font.Medium
        wrapMode: Text.Wrap
    }

    contentItem: Column {
        spacing: Theme.gap

        SelectableText {
            objectName: "shareLinkText"
            width: parent.width
            text: dialog.session.link
            wrapMode: Text.WrapAnywhere
        }
        ActionButton {
            objectName: "openLinkButton"
            width: parent.width
            iconName: "link"
            text: dialog.session.openLabel
            fill: Page.primaryColor
            onClicked: dialog.session.openLink()
        }
        ActionButton {
            objectName: "copyLinkButton"
            width: parent.width
            iconName: "copy"
            text: dialog.session.copyLabel
            fill: Page.primaryColor
            onClicked: dialog.session.copyLink()
        }
    }
}
