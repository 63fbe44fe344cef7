pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Drovank

// The sub-stat editor of one artifact slot: ten options, each a check box, two arrows around
// the label and a slider. Every control acts on the state at once and the page rebuilds behind
// the dialog; the rows come back through the rows model, so the dialog redraws from the
// stored values. There is no button: only a dismissal closes it, and it gives no result.
Dialog {
    id: dialog
    // Stays undefined: dismissing the editor leaves nothing to refresh.
    property var dialogResult
    required property string titleText
    // What assistive tools call the dialog: it names the slot.
    required property string accessibleName
    required property int slot
    // The open editor's rows, kept up to date by every rebuild.
    required property KeyedListModel rows

    objectName: "subStatEditor"
    anchors.centerIn: parent
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    width: Math.min(implicitWidth, parent.width - 40)
    height: Math.min(implicitHeight, parent.height - 48)
    focus: true
    leftPadding: 8
    rightPadding: 16
    topPadding: 12
    bottomPadding: 16
    title: titleText
    // The elevation shadow is a shader effect: without it Material draws no background.
    Material.elevation: Page.softwareRenderer ? 0 : 24
    // What assistive tools call the dialog, which takes the focus as a whole. (The popup's own
    // item, which has the focus, is the content's parent.)
    onAboutToShow: dialog.contentItem.parent.Accessible.name = dialog.accessibleName

    header: Label {
        objectName: "subStatEditorTitle"
        text: dialog.title
        padding: 24
        bottomPadding: 0
        color: "black"
        font.pixelSize: 20
        font.weight: Font.Medium
        wrapMode: Text.Wrap
    }

    // A solid triangle in the theme's colour over a round highlight.
    // (A button's own `action` and `text` are final: the row comes in whole as `model`.)
    component ArrowButton: AbstractButton {
        id: arrow
        required property var model
        property bool pointsLeft: false
        objectName: "arrow." + model.rowId
        implicitWidth: 40
        implicitHeight: 40
        focusPolicy: Qt.StrongFocus
        Accessible.name: model.label
        Keys.onReturnPressed: arrow.clicked()
        Keys.onEnterPressed: arrow.clicked()
        onClicked: Page.act(arrow.model.action)

        background: Rectangle {
            radius: width / 2
            color: arrow.down || arrow.hovered ? Page.lightPrimaryColor : "transparent"
            border.width: arrow.visualFocus ? 2 : 0
            border.color: Page.primaryColor
        }
        contentItem: Text {
            text: arrow.pointsLeft ? "\u25C0" : "\u25B6"
            font.pixelSize: 22
            color: Page.primaryColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // One option: the check box beside a column of the arrows around the label, and the slider.
    component SubStatOption: Item {
        id: option
        required property string rowId
        required property string label
        required property string action
        // Its controls by name, each a model of one row.
        required property var check
        required property var down
        required property var up
        required property var slide

        objectName: "option." + rowId
        width: ListView.view.width
        height: parts.implicitHeight + Theme.smallGap

        // A press outside the controls refreshes the page only.
        MouseArea {
            anchors.fill: parent
            onClicked: Page.act(option.action)
        }

        // The title part overlaps the check box by 10.
        Row {
            id: parts
            width: parent.width
            spacing: -10

            Repeater {
                model: option.check
                delegate: CheckBox {
                    id: box
                    required property var model
                    objectName: "check." + model.rowId
                    anchors.verticalCenter: parent.verticalCenter
                    checked: model.selected
                    Accessible.name: model.label
                    // The box never ticks itself: the stored switch decides, so a refused
                    // fifth stays unticked.
                    nextCheckState: function() { return box.checkState; }
                    onClicked: Page.act(box.model.action, !box.checked)

                    HighlightFace {
                        control: box
                        pressed: box.pressed
                        color: box.checked ? box.Material.highlightedRippleColor
                                           : box.Material.rippleColor
                    }
                    // A ring around the box where the keyboard is (the style's focus fill is
                    // not drawn by the software renderer).
                    Rectangle {
                        objectName: "checkFocusMark"
                        anchors.centerIn: box.indicator
                        width: 32
                        height: 32
                        radius: width / 2
                        visible: box.visualFocus
                        color: "transparent"
                        border.width: Theme.focusBorder
                        border.color: Page.primaryColor
                    }
                }
            }

            Column {
                width: parts.width - 38

                Item {
                    width: parent.width
                    height: 40

                    Repeater {
                        model: option.down
                        delegate: ArrowButton {
                            pointsLeft: true
                            x: 0
                        }
                    }
                    Label {
                        objectName: "label." + option.rowId
                        anchors.centerIn: parent
                        text: option.label
                        font.pixelSize: Theme.textSize
                        color: Theme.textColor
                    }
                    Repeater {
                        model: option.up
                        delegate: ArrowButton {
                            x: parent.width - width
                        }
                    }
                }

                Repeater {
                    model: option.slide
                    delegate: SliderControl {
                        required property string rowId
                        required property string action
                        objectName: "slider." + rowId
                        width: parent.width
                        labelShown: false
                        activeColor: Page.primaryColor
                        inactiveColor: Page.lightPrimaryColor
                        onMoved: (position) => Page.act(action, position)
                    }
                }
            }
        }
    }

    contentItem: ListView {
        objectName: "subStatList"
        implicitWidth: 470
        implicitHeight: contentHeight
        // All ten options exist from the start, so Tab reaches those below the fold.
        cacheBuffer: 2000
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: dialog.rows
        ScrollBar.vertical: ScrollBar {}

        delegate: SubStatOption {}
    }

    // A control that Tab reaches below the fold scrolls into view.
    FocusFollower {
        flickables: [dialog.contentItem as Flickable]
    }
}
