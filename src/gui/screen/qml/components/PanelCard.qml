import QtQuick
import Drovank

// The card every panel of the grid sits on: white at 80 % opacity over the page (see
// Theme.panelCardColor), rounded, padded. Children go into a column inside it.
Rectangle {
    id: card

    default property alias content: column.data

    implicitWidth: column.implicitWidth + 2 * Theme.padding
    implicitHeight: column.implicitHeight + 2 * Theme.padding
    radius: Theme.cardRadius
    color: Theme.panelCardColor

    // The card between its rounded ends again, as a plain rectangle of the same colour: being
    // opaque, it spares the software renderer from painting the page and the card beneath it
    // wherever a change repaints the card. Only the rounded ends are painted as before.
    Rectangle {
        objectName: "cardMiddle"
        y: card.radius
        width: card.width
        height: Math.max(0, card.height - 2 * card.radius)
        color: card.color
    }

    Column {
        id: column
        x: Theme.padding
        y: Theme.padding
        width: card.width - 2 * Theme.padding
        spacing: Theme.gap
    }
}
