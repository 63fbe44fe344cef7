// The rows are made in this file's context only, so they may call the option by its id.
pragma ComponentBehavior: Bound

import QtQuick
import Drovank

// The one option of the panel analysis: a box of boxWidth x boxHeight, scaled down as a whole
// to the width it is given, with the icon card, the target line, the subtitle and the rows
// (or the no-analysis notice), the free height spread evenly above, between and below the
// lines. Pressed anywhere, or by Return / Space, it reports chosen().
Item {
    id: option

    required property bool hasOption
    required property url icon
    required property string targetLine
    required property string subtitle
    required property string notice
    required property var rows
    required property int boxWidth
    required property int boxHeight
    required property color darkColor

    signal chosen()

    readonly property real fit: option.hasOption ? Math.min(1, width / option.boxWidth) : 0
    implicitWidth: option.hasOption ? option.boxWidth : 0
    implicitHeight: option.boxHeight * fit
    visible: option.hasOption
    focus: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: option.notice !== "" ? option.notice : option.targetLine
    Accessible.onPressAction: option.chosen()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                || event.key === Qt.Key_Space) {
            option.chosen();
            event.accepted = true;
        }
    }

    Item {
        id: box
        x: (option.width - width * option.fit) / 2
        width: option.boxWidth
        height: option.boxHeight
        scale: option.fit
        transformOrigin: Item.TopLeft

        // The free height is spread evenly above, between and below the lines.
        Column {
            id: lines
            // Only the visible lines count; a hidden text keeps its own height.
            readonly property real linesHeight: card.height
                                                + (option.notice === ""
                                                   ? target.implicitHeight + sub.implicitHeight
                                                   : noticeText.implicitHeight)
                                                + rowsRepeater.count * rowMetrics.height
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
                source: option.icon
            }
            Text {
                id: target
                objectName: "analysisTarget"
                visible: option.notice === ""
                width: parent.width - 20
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
                width: parent.width - 20
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: option.subtitle
                color: "black"
                font.pixelSize: 10
            }
            Text {
                id: noticeText
                objectName: "analysisNotice"
                visible: option.notice !== ""
                width: parent.width - 20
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

                Row {
                    id: rowLine
                    required property var modelData
                    objectName: "analysisRow." + modelData.id
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    height: rowMetrics.height
                    spacing: 10

                    Repeater {
                        model: rowLine.modelData.increments

                        Row {
                            id: increment
                            required property var modelData
                            required property int index
                            readonly property color textColor: modelData.dark
                                                               ? option.darkColor : "black"
                            spacing: 10

                            Text {
                                objectName: "analysisLabel." + rowLine.modelData.id + "."
                                            + increment.index
                                text: increment.modelData.label
                                color: increment.textColor
                                font.pixelSize: 15
                            }
                            Text {
                                objectName: "analysisGain." + rowLine.modelData.id + "."
                                            + increment.index
                                text: increment.modelData.gain
                                color: increment.textColor
                                font.pixelSize: 15
                            }
                        }
                    }
                }
            }
        }

        FontMetrics {
            id: rowMetrics
            font.pixelSize: 15
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: option.chosen()
    }
}
