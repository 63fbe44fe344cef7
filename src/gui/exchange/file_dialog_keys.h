#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QQuickWindow;

namespace drovank {

// What the build files ask of Qt Quick's own file dialog beyond what it does by itself.
struct FileDialogFitting {
  // The accessible name of the button that goes up one folder.
  QString upName;
  // The accessible name of the pick dialog's path field (Ctrl+L), which has no label.
  QString pathName;
  // Given a path typed into the pick dialog that names nothing, after the dialog has closed.
  std::function<void(const QUrl&)> missingPath;
};

// Qt Quick's own file dialog (on the offscreen platform, and on a desktop without a platform
// dialog) leaves a few things undone for the keyboard and assistive tools. For every such
// dialog the window holds: Return and Enter on its buttons press them as Space does; Return
// in the save dialog's file-name field presses its accept button, as the pick dialog's typed
// path already opens its file, and a typed path that names nothing goes to the fitting's
// missingPath; the Up button, the path field, the save dialog's file-name field (by its label) and
// every file row have names, and the current row's text is as dark as the others'; the pick
// dialog lists folders and the files its selected filter names (whatever their case), which Qt
// Quick's dialog leaves unfiltered for a filter of bare patterns ("*.txt"). Each dialog is
// fitted once; names follow `fitting` anew on every call. A platform's native dialog has no such
// items, and its keys are its own. True when one of these dialogs is showing.
bool fitFileDialogs(QQuickWindow& window, const FileDialogFitting& fitting);

}  // namespace drovank
