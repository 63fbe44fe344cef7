import QtQuick
import Drovank

// A row's line of text by its kind: "title" (large, in the text colour), "header" (bold) or
// "text", each but the title in the row's colour; it wraps within its width. A row of one of
// these kinds shows it directly, with no control around it.
SelectableText {
    id: line

    property string kind: "text"
    property color lineColor: Theme.textColor

    color: line.kind === "title" ? Theme.textColor : line.lineColor
    pixelSize: line.kind === "title" ? Theme.titleSize : Theme.textSize
    bold: line.kind === "header"
    wrapMode: Text.Wrap
}
