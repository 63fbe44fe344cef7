import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Drovank

// A labelled dropdown over options of { text, value }. It shows the option whose value equals
// `number` (the bare number when none does) and reports the value of an option the user
// picks, the one already shown included.
Item {
    id: control

    required property string text
    required property real number
    required property var options
    // For assistive tools; a dropdown without a label of its own needs one.
    property string accessibleName: text

    signal activated(var value)

    readonly property int shownIndex: indexOfValue(number)

    function indexOfValue(value: real): int {
        for (let i = 0; i < options.length; ++i) {
            if (options[i].value === value)
                return i;
        }
        return -1;
    }

    implicitWidth: Theme.controlWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: control.width

        SelectableText {
            visible: control.text.length > 0
            width: parent.width
            text: control.text
            wrapMode: Text.Wrap
        }

        ComboBox {
            id: box
            objectName: "dropdown"
            width: parent.width
            model: control.options
            textRole: "text"
            valueRole: "value"
            currentIndex: control.shownIndex
            displayText: currentIndex >= 0 ? currentText : String(control.number)
            focusPolicy: Qt.StrongFocus
            // Its shadow would take the background with it under the software renderer.
            Material.elevation: 0
            // At elevation 0 the style's shadow layer draws the plain background anyway; without
            // it a page of dropdowns starts without a layer and a shadow effect each. The list is
            // left alone: naming it here would make every dropdown's list at once, and make them
            // all anew whenever their items change.
            background.layer.enabled: false
            Accessible.name: control.accessibleName

            // The list's background is drawn through a shadow layer too, which the software
            // renderer drops, leaving the options over the page. The list is made when it
            // first opens (see above), so its layer is turned off then, and a thin edge stands
            // in for the shadow.
            onDownChanged: {
                if (!down || !Page.softwareRenderer)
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
                control.activated(control.options[index].value);
                // The pick broke the binding; show what the owner stored from now on.
                followOwner();
            }
            // New options (a language change translates them) make the box start over at its
            // first item while the stored value stays: show the stored value again.
            onModelChanged: followOwner()
        }
    }
}
