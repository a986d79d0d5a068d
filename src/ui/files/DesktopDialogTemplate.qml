import QtQuick
import QtQuick.Dialogs
import Movra.Core
import Movra.Ui

DesktopDialogWindow {
    id: window

    fileDialog: FileDialog {
        parentWindow: window.Window.window
        options: FileDialog.DontConfirmOverwrite
        acceptLabel: Texts.get(fileMode === FileDialog.SaveFile ? TextId.Save : TextId.Select)
        rejectLabel: Texts.get(TextId.Cancel)
        onAccepted: window.Answer(fileMode === FileDialog.OpenFiles ? selectedFiles : [selectedFile])
        onRejected: window.Close()
    }
    folderDialog: FolderDialog {
        parentWindow: window.Window.window
        acceptLabel: Texts.get(TextId.Select)
        rejectLabel: Texts.get(TextId.Cancel)
        onAccepted: window.Answer([selectedFolder.toString() ? selectedFolder : currentFolder])
        onRejected: window.Close()
    }
}
