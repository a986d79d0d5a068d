import QtQuick
import QtQuick.Layouts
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

    anchors.fill: parent
    answersContent: answers
    skipLeft: left
    skipRight: right

    Column {
        id: header

        anchors { top: parent.top; topMargin: quiz.topInset; horizontalCenter: parent.horizontalCenter }
        width: answers.width
    }

    QuizStatistic { anchors { top: header.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter } }

    GridLayout {
        id: answers

        anchors { bottom: parent.bottom; bottomMargin: quiz.bottomInset; horizontalCenter: parent.horizontalCenter }
        width: 1136
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap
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
            textId: quiz.skipTextId
        }
        Button {
            id: right

            objectName: "skipRight"
            anchors { left: parent.right; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            textId: quiz.skipTextId
        }
    }
}
