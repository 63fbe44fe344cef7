pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Drovank

// A labelled slider. With steps > 0 it runs over the step indices 0..steps and reports the
// index the user moved to; with steps 0 it runs from min to max and reports the position.
// It stands at `position` and its keys go to `stepUp` and `stepDown`, worked out by the row
// from the stored value; it reports only what the user did: a value set from outside, or
// clamped into range, is never sent back.
Item {
    id: control

    required property string label
    // The bubble over the handle while dragging.
    required property string bubble
    // Where the track stands, in step indices when stepped; the stops a key press up or down
    // goes to, -1 at an end.
    required property real position
    required property int stepUp
    required property int stepDown
    // Where Page Up and Page Down go, in the same terms; -1 at an end.
    required property real pageUp
    required property real pageDown
    // The field's value, as assistive tools read it; they read the range as min to max.
    required property real number
    required property real min
    required property real max
    required property int steps
    // 0: the label stands above the slider; more: beside it, this wide.
    property real labelWidth: 0
    // With labelWidth 0: the label and the slider stand in one centred row where both fit, the
    // label at its own width (the slider at least sliderLeast, at most sliderMost wide), or
    // wrapped onto two lines where it is too long for one.
    property bool besideWhenRoom: false
    property real sliderLeast: 100
    property real sliderMost: 200
    // The sliders of one panel stand alike (see RowsPanel.slidersAlike): beside, a caption is
    // at least this wide, so the tracks start at one x; -1 puts the caption above.
    property real captionColumn: 0
    // false: the text only names the slider for assistive tools (its owner shows it).
    property bool labelShown: true
    // What assistive tools call the slider, where the text alone does not tell it apart.
    property string accessibleName: captionName
    // The caption without the value it ends in ("Lv: 8" is "Lv"): the slider tells its value.
    readonly property string captionName: label.replace(/\s*[:\uff1a]\s*-?[\d.]*\s*%?\s*$/, "")
    // The track before and after the handle (the handle takes the first).
    property color activeColor: control.Material.accent
    property color inactiveColor: Qt.rgba(activeColor.r, activeColor.g, activeColor.b, 0.33)

    signal moved(var position)

    readonly property bool stepped: steps > 0
    // The caption's width on one line, measured from its text and font alone: the caption's
    // own implicit width would be laid out again as the width decided from it is set.
    readonly property real labelNeeds: Math.ceil(captionMetrics.advanceWidth) + Theme.gap
    readonly property bool mayStandBeside: besideWhenRoom && labelWidth <= 0 && labelShown
                                           && label.length > 0
    readonly property bool lineBeside: mayStandBeside && labelNeeds + sliderLeast <= width
    // Too long for one line beside the slider: wrapped into the room the least slider leaves,
    // breaking between words and where a word's capitals join ("EnemyDefence|Debuff"), in
    // two lines at most.
    readonly property bool wrappedBeside: mayStandBeside && !lineBeside && wrapMeasure !== null
                                          && wrapMeasure.lineCount <= 2
                                          && wrapMeasure.contentWidth <= wrapMeasure.width
    // The width the caption takes beside the slider by itself; 0 where it cannot stand beside.
    readonly property real ownLabelWidth: lineBeside ? labelNeeds
                                        : wrappedBeside ? Math.ceil(wrapMeasure.contentWidth)
                                                          + Theme.gap
                                        : 0
    readonly property bool roomBeside: (lineBeside || wrappedBeside) && captionColumn >= 0
    readonly property bool besideLabel: labelWidth > 0 || roomBeside
    readonly property real shownLabelWidth: labelWidth > 0 ? labelWidth
                                          : roomBeside ? Math.max(ownLabelWidth, captionColumn)
                                          : width
    readonly property real sliderShownWidth: labelWidth > 0 ? width - labelWidth
                                           : roomBeside ? Math.min(sliderMost, width - shownLabelWidth)
                                           : width

    // The bubble over the handle, made at the first press.
    property Item bubbleShown: null
    function makeBubble() {
        bubbleShown = Qt.createComponent("SliderBubble.qml").createObject(slider, {
            slider: slider,
            text: Qt.binding(() => control.bubble),
            color: Qt.binding(() => control.activeColor)
        }) as Item;
    }

    // A user move breaks the slider's binding to the shown position; tie it again once the
    // move has been reported, so the next rebuild shows the stored value.
    function follow() {
        slider.stepIndex = Qt.binding(() => control.position);
    }

    function step(up: bool): bool {
        const target = up ? stepUp : stepDown;
        if (target >= 0)
            control.moved(target);
        return target >= 0;
    }

    // A step up or down as a key takes it: to the row's next stop, or by one where continuous.
    function stepBy(up: bool) {
        if (stepped)
            step(up);
        else
            slider.stepBy(up ? 1 : -1);
    }

    // Home and End go to the track's ends, Page Up and Page Down to the row's page stops.
    function goTo(target: real): bool {
        if (target < 0 || target === position)
            return false;
        control.moved(target);
        return true;
    }
    function pageKey(key: int): bool {
        switch (key) {
        case Qt.Key_Home: return goTo(slider.from);
        case Qt.Key_End: return goTo(slider.to);
        case Qt.Key_PageUp: return goTo(pageUp);
        case Qt.Key_PageDown: return goTo(pageDown);
        default: return false;
        }
    }

    // The caption and the slider are placed on the control itself: beside each other, both
    // centred on the taller, or the slider under the caption; a hidden caption takes no room.
    readonly property bool captionShown: labelShown && label.length > 0
    readonly property real besideHeight: Math.max(captionShown ? caption.height : 0, slider.height)
    // Where both start: centred in the row when the caption stands beside by room.
    readonly property real startX: roomBeside ? (width - shownLabelWidth - sliderShownWidth) / 2 : 0

    implicitWidth: Theme.controlWidth
    implicitHeight: besideLabel ? besideHeight : (captionShown ? caption.height : 0) + slider.height

    // Measures only where the caption may stand beside (it measures at every change of text).
    TextMetrics {
        id: captionMetrics
        font: caption.font
        text: control.besideWhenRoom && control.labelWidth <= 0 ? control.label : ""
    }
    // The caption wrapped as it would stand beside the least slider, where one line is too long.
    // It is made the first time that is so with the width settled (a control is narrow for a
    // moment while it is laid out), as most captions never need it.
    readonly property bool measuresWrap: mayStandBeside && !lineBeside
    property Text wrapMeasure: null
    function makeWrapMeasure() {
        if (measuresWrap && !wrapMeasure)
            wrapMeasure = wrapMeasureMaker.createObject(control) as Text;
    }
    function wrapMeasureLater() {
        if (measuresWrap && !wrapMeasure)
            Qt.callLater(makeWrapMeasure); // qmllint disable
    }
    onMeasuresWrapChanged: wrapMeasureLater()
    Component.onCompleted: wrapMeasureLater()
    Component {
        id: wrapMeasureMaker
        Text {
            visible: false
            width: Math.max(0, control.width - control.sliderLeast - Theme.gap)
            font: caption.font
            wrapMode: Text.WordWrap
            text: control.measuresWrap ? control.jointed(control.label) : ""
        }
    }

    // A text that may also break where a lower-case letter meets a capital.
    function jointed(text: string): string {
        return text.replace(/([a-z])(?=[A-Z])/g, "$1\u200B");
    }

    SelectableText {
        id: caption
        objectName: "sliderLabel"
        x: control.startX
        y: control.besideLabel ? (control.besideHeight - height) / 2 : 0
        visible: control.captionShown
        width: control.shownLabelWidth
        text: control.wrappedBeside ? control.jointed(control.label) : control.label
        accessibleName: control.label
        wrapMode: Text.Wrap
    }

    TrackSlider {
        id: slider
        objectName: "slider"
        x: control.startX + (control.besideLabel && control.captionShown ? caption.width : 0)
        y: !control.captionShown ? 0
           : control.besideLabel ? (control.besideHeight - height) / 2 : caption.height
        width: control.sliderShownWidth
        from: control.stepped ? 0 : control.min
        to: control.stepped ? control.steps : control.max
        // A continuous slider holds a whole-number field: a key press moves it by one.
        trackStep: 1
        snap: control.stepped
        stepIndex: control.position
        shownValue: control.number
        minimumValue: control.min
        maximumValue: control.max
        activeColor: control.activeColor
        inactiveColor: control.inactiveColor
        Accessible.role: Accessible.Slider
        Accessible.name: control.accessibleName
        // An assistive tool's step goes where a key's goes.
        Accessible.onIncreaseAction: control.stepBy(true)
        Accessible.onDecreaseAction: control.stepBy(false)

        // Keys step from stop to stop over the stored value (a step of one index would go
        // from a value off the grid and skip the nearer stop).
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Home || event.key === Qt.Key_End
                    || event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
                control.pageKey(event.key);
                event.accepted = true;
                return;
            }
            if (!control.stepped)
                return;
            if (event.key === Qt.Key_Right || event.key === Qt.Key_Up)
                control.step(true);
            else if (event.key === Qt.Key_Left || event.key === Qt.Key_Down)
                control.step(false);
            else
                return;
            event.accepted = true;
        }

        onMoved: {
            control.moved(control.stepped ? Math.round(slider.stepIndex) : slider.stepIndex);
            if (!slider.pressed)
                control.follow();
        }
        onPressedChanged: {
            if (slider.pressed && !control.bubbleShown)
                control.makeBubble();
            if (!slider.pressed)
                control.follow();
        }
    }
}
