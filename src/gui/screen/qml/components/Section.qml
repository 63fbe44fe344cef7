pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Drovank

// A collapsible card: a header that opens and closes it, and its content below. The open state
// is the section's own; it lasts as long as the section does. headerContent may replace the
// title with items of its own (a damage row heading a tile, say). `opened` turns true the first
// time the section opens and stays so: an owner can leave the content unmade until then.
Rectangle {
    id: section

    required property string title
    // What assistive tools hear after the header's name (a damage tile's header values).
    property string headerDescription
    property bool open: false
    readonly property bool opened: open || openedOnce
    property bool openedOnce: false
    onOpenChanged: if (open) openedOnce = true

    function toggle() {
        open = !open;
    }
    // Scrolls the rows of a heading of its own (a tile's damage rows) by one key press, in a
    // direction (-1 back, 1 on); false where none scrolls.
    function scrollHeading(direction: int): bool {
        let moved = false;
        const pending = [customHeader];
        while (pending.length > 0) {
            const item = pending.pop() as Item;
            const frame = item as ScrollFrame;
            if (frame && frame.visible) {
                moved = frame.scrollStep(direction) || moved;
                continue;
            }
            for (let i = 0; i < item.children.length; ++i)
                pending.push(item.children[i]);
        }
        return moved;
    }
    default property alias content: body.data
    // How wide the content stands.
    readonly property alias bodyWidth: body.width
    property alias headerContent: customHeader.data
    readonly property bool customHeading: customHeader.children.length > 0

    implicitWidth: Math.max(header.implicitWidth, body.implicitWidth)
    // The header strip, then the body below it while open.
    implicitHeight: headerStrip.height + (section.open ? body.implicitHeight : 0)
    radius: Theme.cardRadius
    color: Theme.cardColor
    border.color: Theme.cardBorder

    Item {
        id: headerStrip
        width: section.width
        height: Math.max(header.implicitHeightWanted, customHeader.height + 2 * Theme.padding)

        // A plain tappable strip rather than a styled delegate: a character's damage panels
        // hold a dozen of these tiles, all made anew on every change of character.
        Rectangle {
            id: header
            objectName: "sectionHeader"
            readonly property real implicitHeightWanted:
                Math.max(Theme.sectionHeaderHeight,
                         Math.max(arrow.implicitHeight,
                                  section.customHeading ? 0 : titleText.implicitHeight)
                         + 2 * Theme.padding)
            anchors.fill: parent
            radius: section.radius
            color: tap.pressed ? Theme.pressedColor
                               : hover.hovered ? Theme.hoverColor : "transparent"
            border.width: activeFocus ? Theme.focusBorder : 0
            border.color: Material.accent
            activeFocusOnTab: true
            // Tells assistive tools whether the section is open.
            Expandable.expanded: section.open
            Accessible.role: Accessible.Button
            Accessible.name: section.title
            Accessible.description: section.headerDescription
            Accessible.onPressAction: section.toggle()
            Keys.onSpacePressed: section.toggle()
            Keys.onReturnPressed: section.toggle()
            Keys.onEnterPressed: section.toggle()
            Keys.onLeftPressed: (event) => { event.accepted = section.scrollHeading(-1); }
            Keys.onRightPressed: (event) => { event.accepted = section.scrollHeading(1); }

            TapHandler {
                id: tap
                // A press on a word of the heading is a tap or a hold, as the window's
                // HoldToSelect decides it: held past its threshold it selects the word and
                // leaves the section as it is. Where no word lies, a press held however long is
                // a tap, as a slow click on a button is (the threshold is a day).
                longPressThreshold: 86400
                onTapped: {
                    if (HoldToSelect.isTap())
                        section.toggle();
                }
            }
            HoverHandler {
                id: hover
            }

            // The arrow and the title stand in line, each centred on the strip.
            Text {
                id: arrow
                x: Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.textSize
                text: section.open ? "\u25be" : "\u25b8"
                font.pixelSize: Theme.textSize
                color: Theme.textColor
            }
            // Made only where shown: a heading of its own takes the title's place.
            ChosenItem {
                id: titleText
                x: Theme.padding + Theme.textSize + Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                component: section.customHeading ? null : titleComponent
            }
            // Selectable as a heading of its own is; the header's button tells the title already,
            // so the text is not read twice.
            Component {
                id: titleComponent
                SelectableText {
                    objectName: "sectionTitle"
                    text: section.title
                    bold: true
                    Accessible.ignored: true
                }
            }
        }

        Item {
            id: customHeader
            x: Theme.padding + Theme.textSize + Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - Theme.padding
            height: childrenRect.height
        }
    }

    Column {
        id: body
        objectName: "sectionBody"
        x: Theme.padding
        y: headerStrip.height
        width: section.width - 2 * Theme.padding
        visible: section.open
        spacing: Theme.gap
        bottomPadding: Theme.padding
    }
}
