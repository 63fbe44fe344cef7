import QtQuick
import QtQuick.Controls.Material
import Drovank

// The page's floating action button: opens the panel analysis of the current character.
// Placed by the window over the page's lower right corner.
RoundButton {
    id: button
    objectName: "analysisButton"

    readonly property string tipKey: "Panel Analysis"
    readonly property string tip: Page.texts[tipKey] ?? ""

    width: 56
    height: 56
    Accessible.name: tip
    ToolTip.visible: hovered || button.KeyMark.shown
    ToolTip.delay: 500
    ToolTip.text: tip
    // The button is the frame's own, with no row to carry its id.
    // Qt 6.4 leaves a button's own press action unanswered.
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    onClicked: Page.act("_showSimpleDialogC")

    // Our own face, as the tools column's buttons have: the style's disc is drawn through a
    // shadow layer that Qt 6.4 turns on whatever the elevation, and the software renderer then
    // shows no disc at all, only the white mark. A darker disc below stands in for the raise.
    background: Item {
        implicitWidth: 56
        implicitHeight: 56

        Rectangle {
            y: 2
            width: parent.width
            height: parent.height
            radius: width / 2
            color: Qt.darker(Page.primaryColor, 1.35)
        }
        Rectangle {
            objectName: "analysisButtonFace"
            width: parent.width
            height: parent.height
            radius: width / 2
            color: button.down ? Qt.darker(Page.primaryColor, 1.2)
                               : button.hovered ? Qt.lighter(Page.primaryColor, 1.1)
                                                : Page.primaryColor
        }

        // The keyboard's mark: a dark ring round the disc and its raise, a gap of the page's
        // own colour away from both, as the tool buttons have (a line on the disc itself is
        // lost against the page).
        FocusFrame {
            objectName: "focusRing"
            readonly property int away: Theme.tinyGap + Theme.focusBorder
            around: button.background
            // A circle: one pixel wider either side and two taller below, for the raise.
            margins: -away - 1
            topMargin: -away
            bottomMargin: -away - 2
            radius: button.background.width / 2 + away + 1
            shown: button.KeyMark.shown
            color: "#212121"
        }
    }

    // An "insights" mark of our own: a rising line through four points, with a spark above.
    contentItem: Canvas {
        implicitWidth: 24
        implicitHeight: 24
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            ctx.strokeStyle = "white";
            ctx.fillStyle = "white";
            ctx.lineWidth = 2;
            ctx.lineJoin = "round";
            const points = [[3, 19], [9, 12], [14, 16], [21, 7]];
            ctx.beginPath();
            ctx.moveTo(points[0][0], points[0][1]);
            for (let i = 1; i < points.length; ++i)
                ctx.lineTo(points[i][0], points[i][1]);
            ctx.stroke();
            for (const p of points) {
                ctx.beginPath();
                ctx.arc(p[0], p[1], 2, 0, 2 * Math.PI);
                ctx.fill();
            }
            // The spark: a small four-pointed star.
            ctx.beginPath();
            ctx.moveTo(15, 2);
            ctx.lineTo(16, 5);
            ctx.lineTo(19, 6);
            ctx.lineTo(16, 7);
            ctx.lineTo(15, 10);
            ctx.lineTo(14, 7);
            ctx.lineTo(11, 6);
            ctx.lineTo(14, 5);
            ctx.closePath();
            ctx.fill();
        }
    }
}
