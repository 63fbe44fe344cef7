import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Drovank

// A labelled slider. With steps > 0 it runs over the step indices 0..steps and reports the
// index the user moved to; with steps 0 it runs from min to max and reports the position.
// It shows `number` wherever that falls, and reports only what the user did: a value set from
// outside, or clamped into range, is never sent back.
Item {
    id: control

    required property string text
    // The bubble over the handle while dragging.
    required property string value
    required property real number
    required property real min
    required property real max
    required property int steps

    // The track's part left of the handle and the rest; by default the style's accent, the
    // rest of the track in a faint tint of it.
    property color activeColor: slider.Material.accentColor
    property color inactiveColor: Qt.rgba(activeColor.r, activeColor.g, activeColor.b, 0.33)

    signal moved(var position)

    readonly property bool stepped: steps > 0
    readonly property real shownPosition: !stepped ? number
                                                   : max > min ? (number - min) / (max - min) * steps
                                                               : 0

    // A user move breaks the slider's binding to the shown position; tie it again once the
    // move has been reported, so the next rebuild shows the stored value.
    function follow() {
        slider.value = Qt.binding(() => control.shownPosition);
    }

    implicitWidth: Theme.controlWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: control.width

        SelectableText {
            visible: control.text.length > 0
            width: parent.width
            text: control.text
            wrapMode: Text.Wrap
        }

        Slider {
            id: slider
            objectName: "slider"
            width: parent.width
            from: control.stepped ? 0 : control.min
            to: control.stepped ? control.steps : control.max
            // A continuous slider holds a whole-number field: a key press moves it by one.
            stepSize: 1
            snapMode: control.stepped ? Slider.SnapAlways : Slider.NoSnap
            value: control.shownPosition
            focusPolicy: Qt.StrongFocus
            Accessible.name: control.text

            onMoved: {
                control.moved(control.stepped ? Math.round(slider.value) : slider.value);
                if (!slider.pressed)
                    control.follow();
            }
            onPressedChanged: {
                if (!slider.pressed)
                    control.follow();
            }

            background: Rectangle {
                objectName: "sliderTrack"
                x: slider.leftPadding
                y: slider.topPadding + (slider.availableHeight - height) / 2
                implicitWidth: 200
                implicitHeight: 48
                width: slider.availableWidth
                height: 4
                color: control.inactiveColor

                Rectangle {
                    objectName: "sliderTrackActive"
                    width: slider.visualPosition * parent.width
                    height: parent.height
                    color: control.activeColor
                }
            }

            Rectangle {
                objectName: "sliderBubble"
                visible: slider.pressed && control.value.length > 0
                x: slider.leftPadding + slider.visualPosition * slider.availableWidth - width / 2
                y: -height
                width: Math.max(Theme.bubbleSize, bubbleText.implicitWidth + 2 * Theme.smallGap)
                height: Theme.bubbleSize
                radius: height / 2
                color: slider.Material.accent

                Text {
                    id: bubbleText
                    anchors.centerIn: parent
                    text: control.value
                    color: "white"
                    font.pixelSize: Theme.legendSize
                }
            }
        }
    }
}
