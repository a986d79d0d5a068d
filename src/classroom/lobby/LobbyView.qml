import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

LobbyViewBase {
    anchors.fill: parent
    connectionView: connections
    settingsView: answerTime
    networkInfoView: wifi
    beginTest: start
    abort: leave

    ClassroomPage {
        titleId: TextId.LobbyTitle

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gapLarge

            ColumnLayout {
                spacing: Theme.gapLarge
                Layout.fillWidth: false
                Layout.preferredWidth: 440

                NetworkInfoView { id: wifi; Layout.fillWidth: true }
                QrCodeView { Layout.fillWidth: true; Layout.fillHeight: true }
            }

            ConnectionView { id: connections; beginTest: start; Layout.fillWidth: true; Layout.fillHeight: true }
            Help { Layout.preferredWidth: 480; Layout.fillHeight: true }
        }

        buttons: [
            Button { id: leave; objectName: "leaveLobby"; textId: TextId.LeaveLobby; Layout.minimumWidth: 240; Layout.fillHeight: true },
            SettingsView { id: answerTime; Layout.fillWidth: true; Layout.fillHeight: true },
            Button {
                id: start

                objectName: "startQuiz"
                kind: ButtonBase.Main
                icon: "play_arrow"
                textId: TextId.StartClassQuiz
                Layout.minimumWidth: 280
                Layout.fillHeight: true
            }
        ]
    }
}
