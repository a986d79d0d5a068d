import QtQuick
import Movra.Ui
import Movra.Scene
import Movra.Study
import Movra.Exercises

/// All that the animations mode needs for its quizzes: the local quiz's panel, and what starts, stops and makes room for one.
QuizPanel {
    id: panel

    required property RegimesAnimations regimes
    required property DoubleToggle testToggles
    required property AnimationsListsMediator sequencer
    required property OnlineQuiz quizOnline

    QuizAnimation {
        id: adapter

        headerContent: panel.headerContent
        animationListController: panel.sequencer.listController
        listsMediator: panel.sequencer
        quizTest: panel
        quizOnline: panel.quizOnline
    }

    PreparerAnimationQuiz { quizOnline: panel.quizOnline; animationRegimes: panel.regimes; skipButtons: panel.skipButtons; quizTest: panel }
    AnimationQuizToggle { toggle: panel.testToggles.left; quizSingle: adapter; quizOnline: panel.quizOnline; cancelQuiz: cancel }
    DestroyMeIfNoQuestions { control: panel.testToggles.left }
    DestroyMeIfNoQuestions { control: panel.testToggles.right }

    IconButton {
        id: cancel

        objectName: "cancelQuiz"
        anchors { left: panel.headerContent.right; leftMargin: Theme.gap; top: panel.headerContent.top; topMargin: Theme.gap }
        visible: panel.skipButtons.visible
        kind: ButtonBase.Standard
        icon: "close"
        tooltipId: TextId.StopQuiz
    }
}
