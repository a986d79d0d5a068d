import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Guidance
import Movra.Ui

AppUpdateWindow {
    id: window

    progressBar: bar
    cancelButton: cancel

    DialogFrame {
        icon: "system_update_alt"
        titleId: TextId.UpdateTitle
        closable: false
        buttons: Button { id: cancel; objectName: "cancelUpdate"; textId: TextId.Cancel }

        Paragraph { text: Texts.get(TextId.DownloadingVersion).arg(window.newVersion); Layout.fillWidth: true }
        ProgressBar { id: bar; Layout.fillWidth: true }
    }
}
