pragma Singleton
import QtQuick

// Sizes, spacings and timings of the screen, in one place; and the few labels every text and
// message shares, which the window keeps in the current language.
QtObject {
    // Shared labels: the selection menu of every selectable text, and a message bar's "×".
    property string copyLabel: "Copy"
    property string selectAllLabel: "Select All"
    property string closeLabel: "Close"

    // Type
    readonly property int titleSize: 20
    readonly property int textSize: 15
    readonly property int legendSize: 12
    // The smallest a text may be drawn, any scaling of the items around it included.
    readonly property int leastTextSize: 11
    readonly property color textColor: "black"

    // Bars: every bar is this high and eases into a new width or colour over this time.
    readonly property int barHeight: 20
    readonly property int barDuration: 500
    readonly property int legendSquare: 10

    // Spacing
    readonly property int tinyGap: 2
    readonly property int smallGap: 4
    readonly property int gap: 8
    readonly property int padding: 12

    // Cards and sections
    readonly property int cardRadius: 8
    readonly property color cardColor: "white"
    // White at 80 % opacity, for the cards that let what lies beneath show through: the
    // character's slider card over the portrait, the equipment panel.
    readonly property color veilColor: Qt.rgba(1, 1, 1, 0.8)
    // The page behind the grid, and the panel cards on it: the veil over the page, blended
    // here into one opaque colour. The look is the same, and an opaque card spares the
    // software renderer from painting the page beneath every change.
    readonly property color pageColor: "#fafafa"
    readonly property color panelCardColor: Qt.tint(pageColor, veilColor)
    readonly property color cardBorder: "#e0e0e0"

    // Chips
    readonly property int chipHeight: 32
    readonly property int chipPadding: 12
    readonly property color chipColor: "#eeeeee"
    readonly property color chipBorder: "#bdbdbd"
    readonly property int focusBorder: 2
    readonly property color scrollBarColor: Qt.rgba(0, 0, 0, 0.35)
    // A collapsible section's header: its least height, and its shade while hovered or pressed.
    readonly property int sectionHeaderHeight: 48
    readonly property color hoverColor: Qt.rgba(0, 0, 0, 0.04)
    readonly property color pressedColor: Qt.rgba(0, 0, 0, 0.1)

    // Controls
    readonly property int controlWidth: 220
    readonly property int bubbleSize: 28

    // Message bars
    readonly property int messageBarHeight: 48
    // The most lines a message bar shows before it cuts its text.
    readonly property int messageBarLines: 3
    readonly property color messageTextColor: "white"
}
