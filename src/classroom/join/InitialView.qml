import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Classroom

InitialViewBase {
    id: view

    anchors.fill: parent

    JoinCard {
        icon: view.joined ? "check_circle" : "wifi"
        titleId: view.joined ? TextId.WaitingForQuiz : TextId.LookingForHost

        Paragraph {
            visible: !view.joined
            textId: TextId.LookingForHostHint
            color: Theme.muted
            font.pixelSize: Theme.fontHeading
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }
}
