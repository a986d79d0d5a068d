import QtQml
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

    // Qt's own dialog takes its colours from the application's window.
    Instantiator {
        model: Object.entries({
            window: Theme.card, light: Theme.page, dark: Theme.outline, mid: Theme.border, midlight: Theme.hover,
            windowText: Theme.ink, text: Theme.ink, button: Theme.interactiveSoft, buttonText: Theme.interactiveStrong,
            highlight: Qt.lighter(Theme.interactive, 1.6), highlightedText: Theme.ink, shadow: Theme.ink
        })
        delegate: Binding {
            required property var modelData
            target: window.Window.window?.palette ?? null
            property: modelData[0]
            value: modelData[1]
            restoreMode: Binding.RestoreNone
        }
    }
}
