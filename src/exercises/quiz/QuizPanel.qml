import QtQuick
import Movra.Ui
import Movra.Exercises

/// The local quiz over the model: the question at the top, the answers at the bottom. It shows nothing between quizzes.
QuizTest {
    id: quiz

    /// Where the mode's adapter makes its headers.
    readonly property alias headerContent: header
    /// Shown and hidden by the mode's preparer.
    readonly property alias skipButtons: skips
    /// Room kept free for the mode's own controls.
    property real topInset: Theme.gapLarge
    property real bottomInset: Theme.padding
    /// These two mean the screen's own left and right, also in a mirrored language.
    property real leftInset: 0
    property real rightInset: 0

    anchors.fill: parent
    answersContent: answers
    skipLeft: left
    skipRight: right

    Column {
        id: header

        x: answers.x
        y: quiz.topInset
        width: answers.width
    }

    QuizStatistic { anchors { top: header.bottom; topMargin: Theme.gap; horizontalCenter: header.horizontalCenter } }

    AnswerGrid {
        id: answers

        readonly property real room: quiz.width - quiz.leftInset - quiz.rightInset

        anchors { bottom: parent.bottom; bottomMargin: quiz.bottomInset }
        x: quiz.leftInset + (room - width) / 2
        width: Math.min(1136, room - 2 * (right.width + 2 * Theme.gapLarge))
    }

    Item {
        id: skips

        anchors { left: answers.left; right: answers.right; bottom: answers.bottom }
        height: 88
        visible: false

        Button {
            id: left

            objectName: "skipLeft"
            anchors { right: parent.left; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            width: 192
            textId: quiz.skipTextId
        }
        Button {
            id: right

            objectName: "skipRight"
            anchors { left: parent.right; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            width: 192
            textId: quiz.skipTextId
        }
    }
}
