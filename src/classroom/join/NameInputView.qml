import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui
import Movra.Classroom

NameInputViewBase {
    id: view

    anchors.fill: parent
    inputComponent: name
    button: confirm
    suggestionButton: offer

    JoinCard {
        icon: "person"
        titleId: TextId.EnterPlayerName

        MyInputComponent { id: name; objectName: "nameField"; characterLimit: 32; Layout.alignment: Qt.AlignHCenter }

        Item {
            implicitHeight: Theme.target
            Layout.fillWidth: true
            Layout.topMargin: -Theme.gap

            Button { id: offer; objectName: "nameOffer"; anchors.centerIn: parent; visible: view.suggestion !== ""; icon: "history"; text: view.suggestion }
            Item {
                objectName: "readyPanel"
                anchors.fill: parent
                visible: view.ready

                IconText { icon: "check_circle"; text: Texts.get(TextId.WaitingForQuiz); color: Theme.positive; fontSize: Theme.fontHeading }
            }
        }

        JoinButton { id: confirm; objectName: "sendName"; textId: TextId.PlayerReady }
    }
}
