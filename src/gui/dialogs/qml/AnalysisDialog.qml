import QtQuick
import QtQuick.Controls.Material
import Drovank

// The panel analysis: a modal dialog whose one option is the current character's analysis (or
// the no-analysis notice). The option is a box of boxWidth x boxHeight, scaled down as a whole to
// the dialog's width; pressing it anywhere (or Return / Space) closes the dialog with "user1".
// A dialog dismissed by a tap outside or the back action leaves dialogResult undefined, so
// nothing is refreshed. Everything shown comes in with the opening and does not change.
Dialog {
    id: dialog
    objectName: "analysisDialog"

    property var dialogResult
    required property string titleText
    required property bool hasOption
    required property url icon
    required property string targetLine
    required property string subtitle
    required property string notice
    required property var rows
    required property int boxWidth
    required property int boxHeight
    required property color darkColor

    function choose() {
        if (dialogResult !== undefined)
            return;  // a second press while the dialog is closing
        dialogResult = "user1";
        close();
    }

    anchors.centerIn: parent
    // As wide as the option (some room for the title without one); a longer title wraps.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding, 280)
    modal: true
    focus: true
    width: Math.min(implicitWidth, parent.width - 80)
    height: Math.min(implicitHeight, parent.height - 48)
    leftPadding: 8
    rightPadding: 8
    topPadding: 12
    bottomPadding: 16
    title: titleText
    // The elevation shadow is a shader effect: without it (software renderer) Material draws
    // no background at all.
    Material.elevation: Page.softwareRenderer ? 0 : 24

    header: Label {
        objectName: "analysisTitle"
        text: dialog.title
        padding: 24
        bottomPadding: 0
        color: "black"
        font.pixelSize: 20
        font.weight: Font.Medium
        wrapMode: Text.Wrap
    }

    contentItem: AnalysisOption {
        objectName: "analysisOption"
        hasOption: dialog.hasOption
        iconSource: dialog.icon
        targetLine: dialog.targetLine
        subtitle: dialog.subtitle
        notice: dialog.notice
        rows: dialog.rows
        boxWidth: dialog.boxWidth
        boxHeight: dialog.boxHeight
        darkColor: dialog.darkColor
        onChosen: dialog.choose()
    }
}
