import QtQuick
import QtQuick.Dialogs
import Drovank

// The pick and the save dialog of the build files, shown as their tasks ask, and the question
// the build files ask before they replace a file.
Item {
    id: dialogs

    required property BuildFiles files
    required property BuildFileTasks tasks

    Connections {
        target: dialogs.tasks
        function onDialogRequested(save: bool, title: string, folder: url, file: url) {
            const dialog = save ? exportDialog : importDialog;
            dialog.title = title;
            dialog.acceptLabel = title;
            dialog.currentFolder = folder;
            if (save)
                dialog.selectedFile = file;
            dialog.open();
        }
    }

    Connections {
        target: dialogs.files
        function onReplaceAsked(question: string, replaceLabel: string, cancelLabel: string) {
            replaceQuestion.ask(question, replaceLabel, cancelLabel);
        }
    }

    FileDialog {
        id: importDialog
        objectName: "importDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: dialogs.files.nameFilters
        onAccepted: dialogs.files.importFrom(importDialog.selectedFile)
    }

    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        fileMode: FileDialog.SaveFile
        nameFilters: dialogs.files.nameFilters
        onAccepted: dialogs.files.exportTo(exportDialog.selectedFile)
    }

    ReplaceQuestion {
        id: replaceQuestion
        // Over the whole window, as the page's other dialogs.
        parent: dialogs.Window.contentItem
        onAccepted: dialogs.files.replaceAnswered(true)
        onRejected: dialogs.files.replaceAnswered(false)
    }
}
