import QtQuick

// A selectable line of labels, each followed by its value in the value's own colour:
// parts is a list of { label, value, color }, joined by single spaces.
SelectableText {
    id: line

    required property var parts

    function escaped(s: string): string {
        return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }

    text: parts.map(p => escaped(p.label) + "<font color=\"" + p.color + "\">" + escaped(p.value)
                    + "</font>").join(" ")
    textFormat: Text.StyledText
    accessibleName: parts.map(p => p.label + p.value).join(" ")
}
