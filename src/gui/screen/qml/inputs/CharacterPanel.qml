pragma ComponentBehavior: Bound
import QtQuick
import Drovank

// The character panel: the character's portrait over the theme's light primary colour, the
// name card, a gap, then the card of the level, talent and constellation sliders, centred.
// Its height is the frame's business.
Rectangle {
    id: panel
    // The page's labels by key.
    readonly property var texts: Page.texts

    // The slider card's rows: a label beside a slider, or over it where the card is narrower,
    // down to the least width; narrower still they are scaled down as a whole.
    readonly property int labelWidth: 240
    readonly property int sliderWidth: 200
    readonly property int leastWidth: 160
    readonly property real sliderRoom: sliderCard.width - 2 * Theme.padding
    readonly property bool labelsBeside: sliderRoom >= labelWidth + sliderWidth

    objectName: "panel.character"
    implicitWidth: column.implicitWidth + 2 * Theme.padding
    implicitHeight: column.implicitHeight + 2 * Theme.padding
    color: Page.lightPrimaryColor
    clip: true

    // The portrait covers the whole panel, cut to fit. It, and the name card, is one row
    // shown as it stands (a FirstRowItem, no Repeater).
    FirstRowItem {
        model: RowFilterModel {
            sourceModel: Page.panel("character")
            ids: ["character.portrait"]
        }
        roles: ["image"]
        component: Image {
            required property url image
            objectName: "portrait"
            width: panel.width
            height: panel.height
            source: image
            fillMode: Image.PreserveAspectCrop
            Accessible.ignored: true
        }
    }

    Column {
        id: column
        x: Theme.padding
        y: Math.max(Theme.padding, (panel.height - height) / 2)
        width: panel.width - 2 * Theme.padding

        FirstRowItem {
            model: RowFilterModel {
                sourceModel: Page.panel("character")
                ids: ["character.name"]
            }
            roles: ["rowId", "caption", "image"]
            component: Rectangle {
                id: nameCard
                required property string rowId
                required property string caption
                required property url image
                objectName: "card." + rowId
                width: column.width
                implicitWidth: panel.labelWidth + panel.sliderWidth
                height: 100
                radius: Theme.cardRadius
                color: Qt.rgba(0, 0, 0, 0.5)
                Accessible.role: Accessible.StaticText
                Accessible.name: caption

                Image {
                    objectName: "elementIcon"
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width / 2 - 2 * Theme.gap
                    height: parent.height - 2 * Theme.gap
                    source: nameCard.image
                    fillMode: Image.PreserveAspectFit
                    sourceSize.height: height * 2
                    Accessible.ignored: true
                }
                Text {
                    objectName: "characterPanelName"
                    x: parent.width / 2
                    width: parent.width / 2
                    height: parent.height
                    text: nameCard.caption
                    color: "white"
                    font.pixelSize: 32
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textSize
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
            }
        }

        Item {
            width: 1
            height: 200
        }

        Rectangle {
            id: sliderCard
            objectName: "characterSliders"
            width: column.width
            implicitWidth: sliders.implicitWidth + 2 * Theme.padding
            height: 400
            radius: Theme.cardRadius
            color: Theme.veilColor

            // Narrow columns get the rows scaled down as a whole.
            FitToWidth {
                x: (sliderCard.width - width) / 2
                width: Math.min(sliderCard.width - 2 * Theme.padding, contentWidth)
                anchors.verticalCenter: parent.verticalCenter

                Column {
                    id: sliders
                    spacing: Theme.gap

                    Repeater {
                        model: RowFilterModel {
                            sourceModel: Page.panel("character")
                            kinds: ["slider"]
                        }
                        delegate: SliderControl {
                            required property string rowId
                            required property string action
                            objectName: "slider." + rowId
                            // The level's caption is the weapon's too: the name tells the two
                            // apart.
                            accessibleName: rowId === "character.level"
                                            ? panel.texts["Character level"] ?? "" : captionName
                            width: panel.labelsBeside ? panel.labelWidth + panel.sliderWidth
                                                      : Math.max(panel.leastWidth, panel.sliderRoom)
                            labelWidth: panel.labelsBeside ? panel.labelWidth : 0
                            activeColor: Page.primaryColor
                            inactiveColor: Page.lightPrimaryColor
                            onMoved: (position) => Page.act(action, position)
                        }
                    }
                }
            }
        }
    }
}
