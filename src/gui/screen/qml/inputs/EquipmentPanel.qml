pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Drovank

// The equipment panel: the weapon card with its level and refinement sliders, the two set
// cards, then the five artifact rows, in a vertical scroll area. The frame decides its
// height: as high as its content, or less, and then it scrolls.
Rectangle {
    id: panel
    // The page's labels by key.
    readonly property var texts: Page.texts

    objectName: "panel.equipment"
    implicitWidth: 2 * Theme.padding + content.implicitWidth
    implicitHeight: 2 * Theme.padding + content.implicitHeight
    radius: Theme.cardRadius
    color: Theme.veilColor

    // The set cards: 150 square, smaller where two do not fit side by side; their captions
    // keep their size.
    readonly property real setCardSide: Math.max(60, Math.min(150, (content.width - 2 * Theme.padding) / 2))

    // What a set card is made with from its row.
    readonly property var setCardRoles: ["rowId", "caption", "image", "shownName", "action"]
    // A picture card with its caption under it.
    component SetCard: Column {
        id: setCard
        required property string rowId
        required property string caption
        required property url image
        // The slot's current set, by name.
        required property string shownName
        // Which of the two slots: the cards are told apart by it.
        required property int setNumber
        signal tapped()
        spacing: Theme.smallGap

        InputCard {
            objectName: "card." + setCard.rowId
            width: panel.setCardSide
            height: panel.setCardSide
            image: setCard.image
            accessibleName: (panel.texts["Set %1: %2"] ?? "").replace("%1", String(setCard.setNumber))
                                                            .replace("%2", setCard.shownName)
            accessibleDescription: setCard.caption
            onTapped: setCard.tapped()
        }
        // The card tells its caption already: the caption is not read twice.
        SelectableText {
            objectName: "caption." + setCard.rowId
            anchors.horizontalCenter: parent.horizontalCenter
            text: setCard.caption
            Accessible.ignored: true
        }
    }

    // A slider row: its label beside the slider, or over it where the column is narrower;
    // narrower than the least width it is scaled down.
    component WeaponSlider: FitToWidth {
        id: weaponSlider
        required property var model
        readonly property bool labelBeside: content.width >= 320
        x: (content.width - width) / 2
        width: Math.min(content.width, contentWidth)

        SliderControl {
            objectName: "slider." + weaponSlider.model.rowId
            width: weaponSlider.labelBeside ? 320 : Math.max(160, content.width)
            labelWidth: weaponSlider.labelBeside ? 120 : 0
            label: weaponSlider.model.label
            bubble: weaponSlider.model.bubble
            position: weaponSlider.model.position
            stepUp: weaponSlider.model.stepUp
            stepDown: weaponSlider.model.stepDown
            pageUp: weaponSlider.model.pageUp
            pageDown: weaponSlider.model.pageDown
            number: weaponSlider.model.number
            min: weaponSlider.model.min
            max: weaponSlider.model.max
            steps: weaponSlider.model.steps
            // The level's caption is the character's too: the name tells the two apart.
            accessibleName: weaponSlider.model.rowId === "equipment.weaponlv"
                            ? panel.texts["Weapon level"] ?? "" : captionName
            activeColor: Page.primaryColor
            inactiveColor: Page.lightPrimaryColor
            onMoved: (position) => Page.act(weaponSlider.model.action, position)
        }
    }

    // Keyboard focus moving onto a control out of sight scrolls it into view.
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: reveal(focusedItem)

    function reveal(item: Item) {
        let inside = item;
        while (inside && inside !== content)
            inside = inside.parent;
        if (!inside)
            return;
        const area = item.mapToItem(content, 0, 0, item.width, item.height);
        if (area.y < scroll.contentY)
            scroll.contentY = area.y;
        else if (area.y + area.height > scroll.contentY + scroll.height)
            scroll.contentY = Math.min(area.y + area.height - scroll.height,
                                       scroll.contentHeight - scroll.height);
    }

    Flickable {
        id: scroll
        objectName: "equipmentScroll"
        anchors.fill: parent
        anchors.margins: Theme.padding
        contentWidth: width
        contentHeight: content.implicitHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true
        ScrollBar.vertical: ScrollBar {
            policy: scroll.contentHeight > scroll.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        Column {
            id: content
            width: scroll.width
            spacing: Theme.gap

            // The weapon card: the weapon's picture, then its level and refinement. The card,
            // and each set card, is one row shown as it stands (a FirstRowItem, no Repeater).
            FirstRowItem {
                x: (content.width - width) / 2
                model: RowFilterModel {
                    sourceModel: Page.panel("equipment")
                    ids: ["equipment.weapon"]
                }
                roles: ["rowId", "image", "shownName", "action"]
                component: InputCard {
                    required property string rowId
                    required image
                    // The current weapon, by name.
                    required property string shownName
                    required property string action
                    objectName: "card." + rowId
                    width: 200
                    height: 200
                    accessibleName: shownName
                    onTapped: Page.act(action)
                }
            }
            Repeater {
                model: RowFilterModel {
                    sourceModel: Page.panel("equipment")
                    kinds: ["slider"]
                }
                delegate: WeaponSlider {}
            }

            // The two set cards, slot A on the left.
            FitToWidth {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, contentWidth)

                Row {
                    spacing: 2 * Theme.padding

                    FirstRowItem {
                        model: RowFilterModel {
                            sourceModel: Page.panel("equipment")
                            ids: ["equipment.setA"]
                        }
                        roles: panel.setCardRoles
                        component: SetCard {
                            required property string action
                            setNumber: 1
                            onTapped: Page.act(action)
                        }
                    }
                    FirstRowItem {
                        model: RowFilterModel {
                            sourceModel: Page.panel("equipment")
                            ids: ["equipment.setB"]
                        }
                        roles: panel.setCardRoles
                        component: SetCard {
                            required property string action
                            setNumber: 2
                            onTapped: Page.act(action)
                        }
                    }
                }
            }

            // The artifact rows in slot order, their slot columns as wide as the widest.
            Repeater {
                id: artifactRows
                readonly property real slotWidth: {
                    let widest = 0;
                    for (let i = 0; i < count; ++i) {
                        const row = itemAt(i) as ArtifactRow;
                        if (row)
                            widest = Math.max(widest, row.slotWidthWanted);
                    }
                    return widest;
                }
                model: Page.panel("artifacts")
                delegate: ArtifactRow {
                    width: content.width
                    slotWidth: artifactRows.slotWidth
                    onActed: (action, value) => Page.act(action, value)
                }
            }
        }
    }
}
