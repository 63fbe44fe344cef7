import QtQuick
import Drovank

// The bubble over a slider's handle while it is dragged. A page holds a score of sliders and
// few are ever dragged, so a slider makes its bubble at its first press (SliderControl).
Rectangle {
    id: bubble

    required property TrackSlider slider
    required property string text

    objectName: "sliderBubble"
    visible: bubble.slider.pressed && bubble.text.length > 0
    x: bubble.slider.leftPadding + bubble.slider.visualPosition * bubble.slider.availableWidth
       - width / 2
    y: -height
    width: Math.max(Theme.bubbleSize, bubbleText.implicitWidth + 2 * Theme.smallGap)
    height: Theme.bubbleSize
    radius: height / 2

    Text {
        id: bubbleText
        anchors.centerIn: parent
        text: bubble.text
        color: "white"
        font.pixelSize: Theme.legendSize
    }
}
