import QtQuick
import Movra.Ui
import Movra.Classroom

QuizToggleOldBase {
    implicitWidth: open.width
    implicitHeight: open.height
    quizButton: open
    regimeSelection: chooser

    IconButton { id: open; objectName: "chooseQuiz"; icon: "quiz"; tooltipId: TextId.ChooseQuiz; SelectableUiItem {} }

    RegimeSelection {
        id: chooser

        anchors { left: open.right; leftMargin: Theme.gap }
        width: choices.width
        height: choices.height
        single: alone
        multiplayer: together

        Row {
            id: choices

            spacing: Theme.gapSmall

            Button { id: alone; icon: "person"; textId: TextId.QuizAlone; SelectableUiItem {} }
            Button { id: together; icon: "groups"; textId: TextId.QuizWithClass; SelectableUiItem {} }
        }
    }
}
