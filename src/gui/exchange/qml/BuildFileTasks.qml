import QtQuick
import Drovank

// The window's side of "Import Data", "Export Data" and "Paste Build": the page's build files
// object does the work and asks for the two file dialogs here; an accepted dialog hands its
// file back, a cancelled one does nothing. The dialogs, and the dialogs module with them, are
// made the first time one is asked for: the first frame has no use for them.
Item {
    id: tasks

    // A file dialog to show: the save dialog with this file offered, or the pick dialog.
    signal dialogRequested(save: bool, title: string, folder: url, file: url)

    function showDialog(save: bool, title: string, folder: url, file: url) {
        if (dialogs.status === Loader.Null) {
            dialogs.setSource(Qt.resolvedUrl("BuildFileDialogs.qml"), {
                "files": files,
                "tasks": tasks
            });
        }
        tasks.dialogRequested(save, title, folder, file);
    }

    BuildFiles {
        id: files
        objectName: "buildFiles"
        page: Page
        onPickRequested: (title, folder) => tasks.showDialog(false, title, folder, "")
        onSaveRequested: (title, folder, file) => tasks.showDialog(true, title, folder, file)
    }

    Loader {
        id: dialogs
    }
}
