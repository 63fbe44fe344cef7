// The rows are made in this file's context only, so they may call the option by its id.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import Drovank

// The one option of the panel analysis: a box of boxWidth x boxHeight with the icon card, the
// target line, the subtitle and the rows (or the no-analysis notice), the free height spread
// evenly above, between and below the lines. Narrower than boxWidth, the box is laid out for
// the width it is given, its text at its own size: the lines wrap, and where a row's two
// increments do not fit side by side, every row stands its increments one under the other; the
// box grows where its lines need more than boxHeight. Pressed anywhere, or by Return / Space,
// it reports chosen(). Assistive tools find one button, named by the target line (or the
// notice), whose description reads the subtitle and every row; a frame marks it while the
// keyboard is on it.
AbstractButton {
    id: option

    required property bool hasOption
    required property url iconSource
    required property string targetLine
    required property string subtitle
    required property string notice
    required property var rows
    required property int boxWidth
    required property int boxHeight
    required property color darkColor

    signal chosen()

    // Inside the box, a line keeps this much free on either side.
    readonly property int sideRoom: 10
    // Whether the rows stand their increments one under the other: in a box narrower than its
    // own width, where any row's do not fit side by side, so that every row takes the same form.
    readonly property bool stacked: {
        if (box.width >= option.boxWidth)
            return false;
        for (let i = 0; i < rowsRepeater.count; ++i) {
            const line = rowsRepeater.itemAt(i) as AnalysisRow;
            if (line && line.besideWidth > box.width - 2 * sideRoom)
                return true;
        }
        return false;
    }
    // The subtitle and the rows as one text, a row a line, its increments after one another:
    // "ATK+10% DMG+4.4%, ATK+5.8% DMG+2.6%".
    readonly property string readout: {
        if (option.notice !== "")
            return "";
        const lines = [option.subtitle];
        for (const row of option.rows) {
            const parts = [];
            for (const increment of row.increments)
                parts.push(increment.label + " " + increment.gain);
            lines.push(parts.join(", "));
        }
        return lines.join("\n");
    }
    // The mark shows at once when the keyboard opened the dialog. Tab in a dialog of one stop
    // keeps the focus where it is, so no focus reason changes: the key itself is noted.
    property bool tabbed: false
    readonly property bool keyFocus: option.KeyMark.shown || option.activeFocus && option.tabbed

    implicitWidth: option.hasOption ? option.boxWidth : 0
    implicitHeight: option.hasOption ? box.height : 0
    visible: option.hasOption
    focus: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: option.notice !== "" ? option.notice : option.targetLine
    Accessible.description: option.readout
    Accessible.onPressAction: option.chosen()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                || event.key === Qt.Key_Space) {
            option.chosen();
            event.accepted = true;
        } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            option.tabbed = true;
        }
    }
    onClicked: option.chosen()

    Item {
        id: box
        x: (option.width - width) / 2
        width: Math.min(option.boxWidth, option.width)
        // At least the least gap above, between and below the lines.
        height: Math.max(option.boxHeight, lines.linesHeight + (lines.lineCount + 1) * Theme.gap)

        FocusFrame {
            objectName: "analysisFocusFrame"
            around: box
            shown: option.keyFocus
            color: option.darkColor
        }

        // The free height is spread evenly above, between and below the lines.
        Column {
            id: lines
            // Only the visible lines count; a hidden text keeps its own height.
            readonly property real linesHeight: {
                let sum = card.height + (option.notice === ""
                                         ? target.implicitHeight + sub.implicitHeight
                                         : noticeText.implicitHeight);
                for (let i = 0; i < rowsRepeater.count; ++i) {
                    const line = rowsRepeater.itemAt(i) as AnalysisRow;
                    if (line)
                        sum += line.implicitHeight;
                }
                return sum;
            }
            readonly property int lineCount: 1 + (option.notice !== "" ? 1 : 2)
                                             + rowsRepeater.count
            readonly property real gap: Math.max(0, (box.height - linesHeight)
                                                    / (lineCount + 1))
            y: gap
            width: box.width
            spacing: gap

            PickerCard {
                id: card
                anchors.horizontalCenter: parent.horizontalCenter
                pictureSize: 100
                source: option.iconSource
            }
            Text {
                id: target
                objectName: "analysisTarget"
                visible: option.notice === ""
                width: parent.width - 2 * option.sideRoom
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: option.targetLine
                color: "black"
                font.pixelSize: 20
            }
            Text {
                id: sub
                visible: option.notice === ""
                width: parent.width - 2 * option.sideRoom
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: option.subtitle
                color: "black"
                font.pixelSize: Theme.leastTextSize
            }
            Text {
                id: noticeText
                objectName: "analysisNotice"
                visible: option.notice !== ""
                width: parent.width - 2 * option.sideRoom
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: option.notice
                color: "black"
                font.pixelSize: 20
            }
            Repeater {
                id: rowsRepeater
                model: option.rows

                AnalysisRow {
                    required property var modelData
                    objectName: "analysisRow." + modelData.id
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    rowId: modelData.id
                    increments: modelData.increments
                    stacked: option.stacked
                    darkColor: option.darkColor
                }
            }
        }
    }

}
