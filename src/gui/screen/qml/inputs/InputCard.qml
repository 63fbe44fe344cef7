import QtQuick
import QtQuick.Controls.Material
import Drovank

// A white card showing a picture fitted inside it, with any further children on top. A
// tappable card is a button: a tap, Space or Return reports tapped(); an inert one takes no
// focus. A tap takes the focus, as a button's press does, so that what the card opens hands
// it back to the card; the accent frame is the keyboard's mark (see KeyMark).
Rectangle {
    id: card

    property url image
    property bool tappable: true
    property string accessibleName
    property string accessibleDescription

    signal tapped()

    function press() {
        if (card.tappable)
            card.tapped();
    }

    radius: Theme.cardRadius
    color: Theme.cardColor
    border.width: card.KeyMark.shown ? Theme.focusBorder : 1
    border.color: card.KeyMark.shown ? Material.accent : Theme.cardBorder

    activeFocusOnTab: tappable
    Accessible.role: tappable ? Accessible.Button : Accessible.Graphic
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
    Accessible.focusable: tappable
    Accessible.onPressAction: card.press()
    Keys.onSpacePressed: card.press()
    Keys.onReturnPressed: card.press()
    Keys.onEnterPressed: card.press()

    TapHandler {
        enabled: card.tappable
        // A press held however long is a tap, as a slow click on a button is (the threshold
        // is a day), unless it selected a word of the card's text.
        longPressThreshold: 86400
        onTapped: {
            // A press held on a text of the card selects its word (HoldToSelect) and is no tap.
            if (!HoldToSelect.isTap())
                return;
            card.forceActiveFocus(Qt.MouseFocusReason);
            card.press();
        }
    }

    Image {
        objectName: "cardImage"
        // Bindings rather than anchors: the size is then known before the picture loads, while
        // anchors would give the two sides one at a time, each decoding the picture anew.
        x: Theme.smallGap
        y: Theme.smallGap
        width: card.width - 2 * Theme.smallGap
        height: card.height - 2 * Theme.smallGap
        source: card.image
        visible: status === Image.Ready
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        smooth: true
        mipmap: true
    }
}
