import QtQuick
import QtQuick.Layouts
import Movra.Exercises
import Movra.Scene
import Movra.Slides
import Movra.Ui

/// The questions of a presentation: the quiz's panel, the preview in its place while editing, and their toggles' work.
QuizPanel {
    id: panel

    required property RegimesPresentation regimes
    required property DoubleToggle questionToggles
    required property DoubleToggle testToggles
    readonly property alias previewHeader: previewHeader
    readonly property alias previewOptions: previewOptions

    QuestionCreation {
        id: preview

        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: panel.headerContent.width
        header: question
        optionsContent: previewOptions

        Item {
            id: previewHeader
            y: panel.topInset
            width: parent.width

            QuizHeader { id: question; objectName: "questionPreview"; visible: false }
        }
        GridLayout {
            id: previewOptions
            anchors { bottom: parent.bottom; bottomMargin: panel.bottomInset }
            width: parent.width
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap
        }
    }

    QuestionToggle { toggle: panel.questionToggles.left; questionCreation: preview }
    QuizPresentation { id: adapter; headerContent: panel.headerContent; questionCreation: preview; quizTest: panel }
    PresentationQuizToggle { toggle: panel.testToggles.left; quiz: adapter }
    DisableQuizIfNoQuestions { presentationRegimes: panel.regimes }
    PreparerPresentationQuiz { presentationRegimes: panel.regimes; skipButtons: panel.skipButtons; quizTest: panel }
}
