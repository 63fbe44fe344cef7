import QtQuick
import QtQuick.Controls.Material
import Drovank

// A digits-only text box with a floating label: over the box, in the style of a dropdown's
// caption so the two read alike side by side, while the box holds text or the focus; inside
// it, where the text would be, while it is empty and left. The box is as wide as the label,
// within bounds. What comes in is filtered to its digits, then cut to maxLength (a pasted
// "12ab34" gives "1234" in a box of four); typing into a full box changes nothing. Every edit
// is reported whole through edited(text). The text given from outside is taken only while the
// box has no focus, so a rebuild never disturbs what the user is typing; the box catches up
// when the focus leaves.
Column {
    id: field

    required property string label
    required property string shownText
    required property int maxLength

    signal edited(string text)

    property string accepted: ""
    readonly property bool labelFloats: input.length > 0 || input.activeFocus

    function take(raw: string) {
        const cursor = input.cursorPosition;
        const removedBeforeCursor = raw.slice(0, cursor).replace(/[0-9]/g, "").length;
        let digits = raw.replace(/[^0-9]/g, "");
        if (digits.length > field.maxLength)
            digits = field.accepted.length >= field.maxLength ? field.accepted
                                                               : digits.slice(0, field.maxLength);
        if (digits !== raw) {
            input.text = digits;
            input.cursorPosition = Math.min(Math.max(cursor - removedBeforeCursor, 0), digits.length);
        }
        if (digits !== field.accepted) {
            field.accepted = digits;
            field.edited(digits);
        }
    }

    spacing: Theme.tinyGap
    onShownTextChanged: {
        if (!input.activeFocus) {
            input.text = field.shownText;
            field.accepted = field.shownText;
        }
    }
    Component.onCompleted: {
        input.text = field.shownText;
        field.accepted = field.shownText;
    }

    width: Math.min(Theme.controlWidth, Math.max(Theme.controlWidth / 2, Math.ceil(caption.implicitWidth)))

    SelectableText {
        id: caption
        objectName: "digitLabel"
        width: field.width
        text: field.label
        wrapMode: Text.Wrap
        // Keeps its room while resting in the box, so nothing moves when it floats up.
        opacity: field.labelFloats ? 1 : 0
    }
    TextField {
        id: input
        objectName: "digitInput"
        width: field.width
        inputMethodHints: Qt.ImhDigitsOnly
        placeholderText: field.labelFloats ? "" : field.label
        selectByMouse: true
        Accessible.name: field.label
        onTextEdited: field.take(input.text)
        // Whatever the page holds once the user is done (an import may have written it).
        onActiveFocusChanged: {
            if (!input.activeFocus && input.text !== field.shownText) {
                input.text = field.shownText;
                field.accepted = field.shownText;
            }
        }
    }
}
