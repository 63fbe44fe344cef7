import QtQuick
import QtQuick.Dialogs
import Drovank

// The window's side of "Import Data", "Export Data" and "Paste Build": the page's build files
// object does the work and asks for the two file dialogs here; an accepted dialog hands its
// file back, a cancelled one does nothing.
Item {
    id: tasks

    BuildFiles {
        id: files
        objectName: "buildFiles"
        page: Page
        onPickRequested: (title, folder) => {
            importDialog.title = title;
            importDialog.acceptLabel = title;
            importDialog.currentFolder = folder;
            importDialog.open();
        }
        onSaveRequested: (title, folder, file) => {
            exportDialog.title = title;
            exportDialog.acceptLabel = title;
            exportDialog.currentFolder = folder;
            exportDialog.selectedFile = file;
            exportDialog.open();
        }
    }

    FileDialog {
        id: importDialog
        objectName: "importDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: files.nameFilters
        onAccepted: files.importFrom(importDialog.selectedFile)
    }

    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        fileMode: FileDialog.SaveFile
        nameFilters: files.nameFilters
        onAccepted: files.exportTo(exportDialog.selectedFile)
    }
}
