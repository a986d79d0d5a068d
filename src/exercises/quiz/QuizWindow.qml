import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Exercises

QuizWindowBase {
    single: alone
    multiplayer: together

    QuizWindowEventsTracker {}

    DialogFrame {
        implicitWidth: 920
        titleId: TextId.ChooseQuiz
        icon: "quiz"

        RowLayout {
            spacing: Theme.gapLarge

            TestChoice { id: alone; objectName: "singleQuiz"; icon: "person"; textId: TextId.QuizAlone; hintId: TextId.QuizAloneHint }
            TestChoice { id: together; objectName: "onlineQuiz"; icon: "groups"; textId: TextId.QuizWithClass; hintId: TextId.QuizWithClassHint }
        }
    }
}
