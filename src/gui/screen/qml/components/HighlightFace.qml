pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl as MaterialImpl
import QtQuick.Templates as T

// The hover, key-focus and press highlight of a control whose style draws it as a ripple (a
// tool button, a dropdown, a list entry, a check box). The software renderer draws that ripple
// as if the control stood at the window's top-left corner, and unclipped: there the ripple is
// hidden and a face of plain rectangles stands in its place, at its size, in its colour, with
// its fades. With any other renderer nothing is made and the style's own ripple stays.
//
// Declared in the control it lights. The face is made the first time it lights, as most
// controls are never hovered; it takes this object's objectName.
QtObject {
    id: highlight

    required property T.Control control
    // The control's own press (the style's ripple follows `pressed`, which Control lacks).
    required property bool pressed
    // What lights it, as it lights the style's ripple: hover, the keyboard's focus, a press.
    property bool active: control.enabled && (pressed || control.visualFocus || control.hovered)
    property color color: control.Material.rippleColor

    // The control's own window tells: a control made before it is shown learns it then.
    readonly property bool software: control.GraphicsInfo.api === GraphicsInfo.Software
    // The style's ripple, taken over the first time it lights under the software renderer
    // and shown (until then it draws nothing), and its shape as the style gives it while it
    // shows: a disc of its diagonal over its middle where it neither clips nor rounds its
    // corners, else its own box. The shape is read as it is taken over: a list entry's ripple
    // clips only while it is visible, and the ripple tells no change of its corners.
    property MaterialImpl.Ripple ripple: null
    property bool clipped: false
    property real cornerRadius: 0
    readonly property bool disc: !clipped && cornerRadius === 0

    // The ripple the style draws the control's highlight with: the control's background itself
    // (a tool button), or an item right inside its background (a button, a dropdown, a list
    // entry) or its indicator (a check box); null where the style draws none. (Its result has
    // no declared type: Qt 6.4's QML compiler crashes on a caller that reads such a result.)
    function styleRipple() {
        const button = control as T.AbstractButton;
        for (const part of [control.background, button ? button.indicator : null]) {
            if (!part)
                continue;
            const own = part as MaterialImpl.Ripple;
            if (own)
                return own;
            const children = part.children;
            for (let i = 0; i < children.length; ++i) {
                const inside = children[i] as MaterialImpl.Ripple;
                if (inside)
                    return inside;
            }
        }
        return null;
    }

    // A control lit under the software renderer with no ripple to take over: a newer style
    // draws it elsewhere, and the highlight may stand at the window's corner again. Said once,
    // naming the control.
    property bool missed: false
    function sayMissed() {
        if (missed)
            return;
        missed = true;
        console.warn(`HighlightFace: no ripple of the style's to take over on ${nameOf(control)}`
                     + (control.objectName === "" ? ` in ${nameOf(control.parent)}` : ""));
    }
    // An object's name, else its type.
    function nameOf(object: QtObject): string {
        if (!object)
            return "nothing";
        return object.objectName !== "" ? `"${object.objectName}"`
                                        : String(object).replace(/\(.*$/, "");
    }

    // Takes the ripple over and lays the face, once (the face is the ripple's parent's child).
    function draw() {
        if (!software || ripple || !shown || !(active || pressed))
            return;
        const found = styleRipple();
        if (!found) {
            sayMissed();
            return;
        }
        clipped = found.clip;
        cornerRadius = found.clipRadius;
        found.visible = false;
        ripple = found;
        maker.createObject(found.parent);
    }
    onSoftwareChanged: {
        if (ripple)
            ripple.visible = !software;
        draw();
    }
    readonly property bool shown: control.visible
    onShownChanged: draw()
    onActiveChanged: draw()
    onPressedChanged: draw()
    Component.onCompleted: draw()

    readonly property Component maker: Component {
        Item {
            id: face
            objectName: highlight.objectName
            readonly property MaterialImpl.Ripple ripple: highlight.ripple
            readonly property real diagonal: Math.sqrt(ripple.width * ripple.width
                                                       + ripple.height * ripple.height)
            x: ripple.x + (ripple.width - width) / 2
            y: ripple.y + (ripple.height - height) / 2
            width: highlight.disc ? diagonal : ripple.width
            height: highlight.disc ? diagonal : ripple.height
            z: ripple.z
            visible: highlight.software

            // What lights it, then a press over that, as the style's wave stands over its
            // highlight while held.
            Layer {
                lit: highlight.active
            }
            Layer {
                lit: highlight.pressed
            }
        }
    }

    // Fades in as the style's ripple does (120 ms) and out as it does (333 ms), from wherever
    // it stands.
    component Layer: Rectangle {
        id: layer
        required property bool lit
        anchors.fill: parent
        radius: highlight.disc ? width / 2 : highlight.cornerRadius
        color: highlight.color
        opacity: 0
        visible: opacity > 0

        function fade() {
            fading.stop();
            fading.to = lit ? 1 : 0;
            fading.duration = lit ? 120 : 333;
            fading.start();
        }
        onLitChanged: fade()
        Component.onCompleted: if (lit) fade()

        NumberAnimation {
            id: fading
            target: layer
            property: "opacity"
        }
    }
}
