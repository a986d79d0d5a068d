import QtQuick
import QtQuick.Dialogs
import Movra.Ui

DesktopDialogWindow {
    id: window

    fileDialog: FileDialog {
        parentWindow: window.Window.window
        onAccepted: window.Answer(fileMode === FileDialog.OpenFiles ? selectedFiles : [selectedFile])
        onRejected: window.Close()
    }
    folderDialog: FolderDialog {
        parentWindow: window.Window.window
        onAccepted: window.Answer([selectedFolder.toString() ? selectedFolder : currentFolder])
        onRejected: window.Close()
    }
}
