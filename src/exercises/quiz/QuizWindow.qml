import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Exercises

QuizWindowBase {
    single: alone
    multiplayer: together

    component Choice: ButtonBase {
        id: choice

        property alias icon: content.icon
        property alias textId: content.textId
        property alias hintId: content.hintId

        implicitWidth: 400
        implicitHeight: 280
        Layout.fillWidth: true
        Accessible.role: Accessible.Button
        Accessible.name: content.text

        ControlFace { control: choice; restColor: Theme.card; border.width: 2; border.color: choice.hovered ? Theme.interactive : Theme.border }
        EmptyState { id: content; anchors { top: parent.top; topMargin: Theme.padding; horizontalCenter: parent.horizontalCenter } width: parent.width - 2 * Theme.gapLarge }
    }

    QuizWindowEventsTracker {}

    DialogFrame {
        implicitWidth: 920
        titleId: TextId.ChooseQuiz
        icon: "quiz"

        RowLayout {
            spacing: Theme.gapLarge

            Choice { id: alone; objectName: "singleQuiz"; icon: "person"; textId: TextId.QuizAlone; hintId: TextId.QuizAloneHint }
            Choice { id: together; objectName: "onlineQuiz"; icon: "groups"; textId: TextId.QuizWithClass; hintId: TextId.QuizWithClassHint }
        }
    }
}
