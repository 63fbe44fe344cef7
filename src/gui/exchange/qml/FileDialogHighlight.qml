import QtQuick.Controls.Material
import QtQuick.Templates as T
import Drovank

// The highlight of one of Qt Quick's own file dialog's controls (its Up button, a path crumb, a
// button, the Filter dropdown and its list's entries, a file row), made for it from C++ under
// the software renderer (exchange/file_dialog_faces.h), lit as the style lights its ripple.
HighlightFace {
    id: highlight

    readonly property T.AbstractButton button: control as T.AbstractButton
    readonly property T.ComboBox box: control as T.ComboBox
    readonly property T.MenuItem entry: control as T.MenuItem
    readonly property T.ItemDelegate row: control as T.ItemDelegate

    pressed: button ? button.pressed : box ? box.pressed : false
    // A list's entry lights where the list's keys are, as a press holds it.
    active: entry ? entry.down || entry.highlighted
                  : control.enabled && (pressed || control.visualFocus || control.hovered)
    // The current file's row lights in the highlight's own colour.
    color: row && row.highlighted ? control.Material.highlightedRippleColor
                                  : control.Material.rippleColor
}
