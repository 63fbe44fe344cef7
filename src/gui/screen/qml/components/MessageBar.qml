import QtQuick
import QtQuick.Controls.Material
import Drovank

// A message along the bottom of the window: a text on the given colour and, when it is
// closable, a white "×" that asks to close it (also from the keyboard: Tab, then Return, Enter
// or Space). How long it stays is the owner's business.
Rectangle {
    id: bar

    required color
    required property string text
    property string closeLabel: Theme.closeLabel
    property bool closable: true

    signal closed()

    // The control that last had the keyboard focus outside the bar: when the bar closes while
    // its "×" holds the focus, the focus goes back there, or to the stop after the bar's where
    // that control is gone or hidden.
    property Item focusBefore: null
    readonly property Item windowFocus: Window.activeFocusItem
    onWindowFocusChanged: {
        if (windowFocus && windowFocus !== closeButton)
            focusBefore = windowFocus;
    }

    function close() {
        const hadFocus = closeButton.activeFocus;
        const next = closeButton.nextItemInFocusChain(true);
        bar.closed();
        if (!hadFocus || bar.visible)
            return;
        // The focus goes back marked as the press that closed the bar says: Return, Enter or
        // Space on "×" marks the control as Tab would; a click or a tap marks nothing, however
        // the focus came to "×".
        const reason = PressWatch.lastByKey ? Qt.TabFocusReason : Qt.OtherFocusReason;
        if (focusBefore && focusBefore.visible && focusBefore.enabled)
            focusBefore.forceActiveFocus(reason);
        else if (next)
            next.forceActiveFocus(reason);
    }

    implicitWidth: message.implicitWidth + (closable ? closeButton.implicitWidth : 0) + 3 * Theme.padding
    implicitHeight: Math.max(Theme.messageBarHeight, message.implicitHeight + 2 * Theme.padding)

    Accessible.role: Accessible.AlertMessage
    Accessible.name: bar.text

    Text {
        id: message
        anchors.left: parent.left
        anchors.right: bar.closable ? closeButton.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.padding
        anchors.rightMargin: Theme.gap
        text: bar.text
        color: Theme.messageTextColor
        font.pixelSize: Theme.textSize
        wrapMode: Text.Wrap
        // Whatever it is handed, the bar stays a bar: a few lines, then "…".
        maximumLineCount: Theme.messageBarLines
        elide: Text.ElideRight
    }

    // The bar owns every press on its area, of any button, held or not, and the hover: nothing
    // beneath it (the tools row's buttons, a chip's tooltip, a text of the page) is pressed,
    // hovered or selected through it. Only "×" above this takes a press of its own. The wheel
    // goes on to the page beneath.
    MouseArea {
        objectName: "messageBarArea"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => { wheel.accepted = false; }
    }

    ToolButton {
        id: closeButton
        objectName: "messageBarClose"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: Theme.smallGap
        visible: bar.closable
        text: "\u00d7"
        font.pixelSize: Theme.titleSize
        Material.foreground: Theme.messageTextColor
        focusPolicy: Qt.StrongFocus
        Accessible.name: bar.closeLabel
        // Qt 6.4 leaves a button's own press action unanswered.
        Accessible.onPressAction: closeButton.clicked()
        Keys.onReturnPressed: closeButton.clicked()
        Keys.onEnterPressed: closeButton.clicked()
        onClicked: bar.close()

        HighlightFace {
            control: closeButton
            pressed: closeButton.pressed
        }
        FocusFrame {
            around: closeButton
            margins: Theme.smallGap
            shown: closeButton.visualFocus
            color: Theme.messageTextColor
        }
    }
}
