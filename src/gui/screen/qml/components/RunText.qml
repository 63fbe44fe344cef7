import QtQuick
import Drovank

// A selectable line drawn from runs of plain text, {text, color}: each run in its own colour,
// or in the text's where it has none. Named for assistive tools by its words alone.
SelectableText {
    id: runText

    required property var runs

    text: styled(runs)
    textFormat: Text.StyledText
    accessibleName: plain(runs)

    function escaped(s: string): string {
        return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                .replace(/"/g, "&quot;");
    }

    function styled(list: var): string {
        let made = "";
        for (const run of list ?? []) {
            made += run.color === undefined
                    ? escaped(run.text)
                    : "<font color=\"" + run.color + "\">" + escaped(run.text) + "</font>";
        }
        return made;
    }

    function plain(list: var): string {
        let made = "";
        for (const run of list ?? [])
            made += run.text;
        return made;
    }
}
