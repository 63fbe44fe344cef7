pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Drovank

// A labelled dropdown over options of { text, value } (a row's OptionListModel). It shows the
// option whose value equals `number` (the bare number when none does) and reports the value of
// an option the user picks, the one already shown included.
Item {
    id: control

    required property string label
    required property real number
    required property OptionListModel options
    // For assistive tools; a dropdown without a label of its own needs one. The caption names
    // it without its colon; the box tells its current choice as its description.
    property string accessibleName: label.replace(/\s*[:\uff1a]\s*$/, "")
    // The caption and the box stand in one centred row where the caption and a box of
    // leastBoxWidth fit; otherwise the caption stands above the box. The width alone decides,
    // not the item shown: choosing a long name leaves the caption where it is.
    property bool besideWhenRoom: false
    property real leastBoxWidth: 140

    signal activated(var value)

    readonly property int shownIndex: indexOfValue(number)
    // The caption's width on one line, from its text and font alone: the caption's own implicit
    // width would be laid out again as the width decided from it is set. (Read once: the
    // metrics measure the text anew at every read.)
    readonly property real captionLineWidth: captionMetrics.advanceWidth
    readonly property real captionNeeds: Math.ceil(captionLineWidth) + Theme.gap
    readonly property bool beside: besideWhenRoom && caption.visible
                                   && captionNeeds + leastBoxWidth <= width
    readonly property real boxWidth: beside ? Math.min(width - captionNeeds,
                                                       Math.max(box.implicitWidth, Theme.controlWidth))
                                            : width

    // The options' values; the model keeps them for as long as it lives.
    readonly property var values: options ? options.values : []

    function indexOfValue(value: real): int {
        return values.indexOf(value);
    }

    // As wide as its caption on one line, or as the widest option when that is wider.
    implicitWidth: Math.max(caption.visible ? captionLineWidth : 0, box.implicitWidth)
    implicitHeight: column.implicitHeight

    TextMetrics {
        id: captionMetrics
        font: caption.font
        text: control.label
    }
    // The chosen item as the closed box shows it: cut with "…" where it is wider than the box
    // (a pixel short of the room: the cut text's laid-out width can pass the measured one by a
    // fraction).
    TextMetrics {
        id: shownMetrics
        font: box.font
        text: box.currentText
        elide: Text.ElideRight
        elideWidth: box.textRoom - 1
    }

    Grid {
        id: column
        x: control.beside ? (control.width - control.captionNeeds - control.boxWidth) / 2 : 0
        columns: control.beside ? 2 : 1
        verticalItemAlignment: Grid.AlignVCenter

        SelectableText {
            id: caption
            objectName: "dropdownCaption"
            visible: control.label.length > 0
            width: control.beside ? control.captionNeeds : control.width
            text: control.label
            wrapMode: Text.Wrap
        }

        ComboBox {
            id: box
            objectName: "dropdown"
            width: control.boxWidth
            model: control.options
            textRole: "text"
            valueRole: "value"
            // The chosen item is shown whole: the box is at least as wide as its widest item,
            // as the box's own policy for that measures it (ComboBox.WidestText), but measured
            // by the options, which keep the widths: a language shown again measures nothing,
            // and new texts are measured in the new font only once.
            readonly property real widestContent: {
                const input = contentItem as TextInput;
                if (!options || !input || options.textsRevision < 0 || count === 0)
                    return 0;
                return options.widestTextWidth(font) + input.leftPadding + input.rightPadding;
            }
            readonly property OptionListModel options: control.options
            implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                    widestContent + leftPadding + rightPadding)
            currentIndex: control.shownIndex
            // The room the closed box leaves its text.
            readonly property real textRoom: {
                const input = contentItem as TextInput;
                return input ? input.width - input.leftPadding - input.rightPadding : 0;
            }
            displayText: currentIndex >= 0 ? shownMetrics.elidedText : String(control.number)
            focusPolicy: Qt.StrongFocus
            // Its shadow would take the background with it under the software renderer.
            Material.elevation: 0
            // At elevation 0 the style's shadow layer draws the plain background anyway; without
            // it a page of dropdowns starts without a layer and a shadow effect each. The list is
            // left alone: naming it here would make every dropdown's list at once, and make them
            // all anew whenever their items change.
            background.layer.enabled: false
            Accessible.name: control.accessibleName
            // The whole name of the shown item, not the shortened text the closed box draws.
            Accessible.description: currentIndex >= 0 ? currentText : displayText
            // The style's item, which also tells assistive tools the item the keys are on.
            delegate: MenuItem {
                id: entry
                required property var model
                required property int index
                width: ListView.view.width
                text: model[box.textRole]
                Material.foreground: box.currentIndex === index
                                     ? ListView.view.contentItem.Material.accent
                                     : ListView.view.contentItem.Material.foreground
                highlighted: box.highlightedIndex === index
                hoverEnabled: box.hoverEnabled
                Accessible.name: text
                Accessible.selected: highlighted
                Accessible.focused: highlighted

                HighlightFace {
                    control: entry
                    pressed: entry.pressed
                    active: entry.down || entry.highlighted
                }
            }

            // The list's background is drawn through a shadow layer too, which the software
            // renderer drops, leaving the options over the page. The list is made when it
            // first opens (see above), so its layer is turned off then, and a thin edge stands
            // in for the shadow.
            // The list is as wide as its widest item (the style pads an item 16 on either side),
            // at least as wide as the box and within the window, which it keeps Theme.gap clear.
            readonly property int listItemPadding: 16
            function widestItem(): real {
                if (!options || options.textsRevision < 0 || count === 0)
                    return 0;
                return options.widestTextWidth(font);
            }
            function fitList() {
                popup.leftMargin = Theme.gap;
                popup.rightMargin = Theme.gap;
                popup.width = Qt.binding(() => Math.min(
                    Math.max(box.width, box.widestItem() + 2 * box.listItemPadding),
                    box.Window.width - 2 * Theme.gap));
            }

            onDownChanged: {
                if (!down)
                    return;
                if (popup.rightMargin < 0) {
                    fitList();
                    // The box keeps the focus while its list is open: its mark follows the
                    // press that closes the list, as for what other controls open.
                    box.KeyMark.handBackAfter(popup);
                }
                if (!Page.softwareRenderer)
                    return;
                const background = popup.background as Rectangle;
                background.layer.enabled = false;
                background.border.width = 1;
                background.border.color = Theme.cardBorder;
            }

            function followOwner() {
                box.currentIndex = Qt.binding(() => control.shownIndex);
            }

            onActivated: (index) => {
                control.activated(control.values[index]);
                // The pick broke the binding; show what the owner stored from now on.
                followOwner();
            }
            // Other options make the box start over at its first item while the stored value
            // stays: show the stored value again. (New texts for the same options change in
            // the model the box has.)
            onModelChanged: followOwner()

            HighlightFace {
                control: box
                pressed: box.pressed
            }
            FocusFrame {
                objectName: "focusRing"
                around: box
                topMargin: box.topInset
                bottomMargin: box.bottomInset
                shown: box.KeyMark.shown
                color: box.Material.accent
            }
        }
    }
}
