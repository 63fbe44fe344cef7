#pragma once

class QQuickWindow;

namespace drovank {

// The software renderer draws the hover, key-focus and press highlight that the style gives
// Qt Quick's own file dialog's controls (a ripple) as if each control stood at the window's
// top-left corner. Gives each such control of every such dialog the window holds the highlight
// face the app's own controls have (exchange/qml/FileDialogHighlight.qml, which wraps
// HighlightFace): the Up button, the path's crumbs, the dialog's buttons, the Filter dropdown
// and its list's entries, and the file rows, each as it is made (the crumbs anew at every
// change of folder, the rows as the list fills, the list's entries as it first opens). Each
// dialog is fitted once. Called under the software renderer only; a platform's native dialog
// has no such items.
void faceFileDialogs(QQuickWindow& window);

}  // namespace drovank
