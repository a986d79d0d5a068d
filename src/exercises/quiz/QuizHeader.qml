import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Exercises

/// The card with the question, as wide as its parent.
QuizHeaderBase {
    id: header

    objectName: "quizHeader"
    width: parent?.width ?? 0
    implicitHeight: row.implicitHeight + 2 * Theme.gapLarge

    PopupHeaderBlock { size: header.countQuestions ? PopupHeaderBlock.Big : PopupHeaderBlock.Small }
    Card { anchors.fill: parent }

    RowLayout {
        id: row

        anchors { left: parent.left; right: parent.right; margins: Theme.padding; verticalCenter: parent.verticalCenter }
        spacing: Theme.gapLarge

        Badge {
            visible: header.countQuestions
            implicitHeight: 48
            text: header.currentQuestion + " / " + header.totalQuestions
        }

        Heading {
            text: header.question
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.minimumHeight: 48
        }
    }
}
