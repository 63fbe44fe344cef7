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

    Column {
        id: column
        x: Theme.padding
        y: Theme.padding
        width: card.width - 2 * Theme.padding
        spacing: Theme.gap
    }
}
