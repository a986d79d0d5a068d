import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Exercises
import Movra.Classroom

/// The model stays in view between the question and its options.
TestViewBase {
    id: view

    anchors.fill: parent
    headerContent: header
    answerOptionsContent: options
    timerView: timer
    skipQuestion: skip
    endTest: end

    Column { id: header; anchors { top: side.top; left: options.left; right: options.right } }

    AnswerGrid {
        id: options

        anchors { left: parent.left; right: side.left; bottom: parent.bottom; margins: Theme.padding; leftMargin: 48 }
        maximumColumns: 10 // a second row would have its bars over the first
    }

    Card {
        id: side

        anchors { top: parent.top; bottom: parent.bottom; right: parent.right; topMargin: 128; bottomMargin: Theme.padding; rightMargin: 48 }
        width: 376

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gapLarge }
            spacing: Theme.gap

            TimerView { id: timer; Layout.fillWidth: true }

            RowLayout {
                Layout.topMargin: Theme.gapLarge

                Label { textId: TextId.StudentsAnswered; Layout.fillWidth: true }
                Heading { objectName: "answeredCount"; text: view.answeredStudentsCount + " / " + view.totalStudentsCount }
            }

            ProgressBar { value: view.studentsFill; color: Theme.positive; Layout.fillWidth: true }

            ScrollList {
                id: answered

                model: view.answeredStudents
                delegate: AnsweredStudentItem { width: answered.rowWidth }
                Layout.fillWidth: true
                Layout.fillHeight: true
                onCountChanged: Qt.callLater(positionViewAtEnd)

                EmptyState { parent: answered; anchors.centerIn: parent; width: parent.width; visible: answered.count === 0; icon: "hourglass_empty"; textId: TextId.NoAnswersYet }
            }

            Button { id: skip; objectName: "skipQuestion"; icon: "skip_next"; textId: TextId.SkipClassQuestion; Layout.fillWidth: true }
            Button { id: end; objectName: "endTest"; icon: "stop"; textId: TextId.EndClassTest; Layout.fillWidth: true }
        }
    }
}
