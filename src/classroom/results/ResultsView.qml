import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

ResultsViewBase {
    id: view

    anchors.fill: parent
    leaderViews: [first, second, third]
    resultsListView: list
    disconnectAll: end
    sendMail: mail

    ClassroomPage {
        titleId: TextId.ClassResults

        Item {
            anchors { centerIn: parent; verticalCenterOffset: -Theme.gap }
            width: first.width
            height: first.height
            visible: !list.visible

            ResultsLeaderView { id: first }
            ResultsLeaderView { id: second; anchors { right: first.left; rightMargin: Theme.padding; bottom: first.bottom } place: 2; medal: "#7C8AA0" }
            ResultsLeaderView { id: third; anchors { left: first.right; leftMargin: Theme.padding; bottom: first.bottom } place: 3; medal: "#B4672B" }
        }

        Card {
            anchors.centerIn: parent
            width: 720
            height: 360
            visible: view.noLeaders

            EmptyState { anchors.centerIn: parent; width: 640; icon: "emoji_events"; textId: TextId.NoLeaders }
        }

        ResultsListView { id: list; anchors.fill: parent; show: showList }

        buttons: [
            Chip { id: showList; objectName: "allResults"; visible: !view.noLeaders; icon: "leaderboard"; textId: TextId.AllClassResults; Layout.fillHeight: true },
            Chip { id: mail; objectName: "mailResults"; visible: !view.noLeaders; icon: "mail"; textId: TextId.MailClassResults; Layout.fillHeight: true },
            Item { Layout.fillWidth: true },
            Button { id: end; objectName: "endQuiz"; kind: ButtonBase.Main; textId: TextId.EndClassQuiz; Layout.minimumWidth: 280; Layout.fillHeight: true }
        ]
    }
}
