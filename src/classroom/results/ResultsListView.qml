import QtQuick
import QtQuick.Layouts
import Movra.Ui
import Movra.Exercises
import Movra.Classroom

ResultsListViewBase {
    id: view

    visible: false
    hide: close
    showStudents: byStudent
    showQuestions: byQuestion
    studentsGraph: scores
    questionsGraph: shares

    Card { anchors.fill: parent; radius: 24 }

    SegmentBar {
        id: tabs

        anchors { top: parent.top; left: parent.left; margins: Theme.padding }
        width: 560

        Segment { id: byStudent; objectName: "studentsTab"; icon: "groups"; textId: TextId.ResultsByStudent; isOn: true }
        Segment { id: byQuestion; objectName: "questionsTab"; icon: "quiz"; textId: TextId.ResultsByQuestion }
    }

    IconButton { id: close; objectName: "hideResultsList"; anchors { top: parent.top; right: parent.right; margins: Theme.padding } icon: "close"; tooltipId: TextId.Close }

    ColumnLayout {
        id: lists

        anchors { top: tabs.bottom; bottom: parent.bottom; left: tabs.left; right: charts.left; topMargin: Theme.gap; bottomMargin: Theme.gapLarge; rightMargin: 48 }
        spacing: 0

        ResultsRow {
            visible: view.tab === ResultsListViewBase.StudentsTab
            label { textId: TextId.StudentName; color: Theme.muted; font.pixelSize: Theme.fontSmall }
            Layout.preferredWidth: studentRows.rowWidth

            Caption { textId: TextId.StudentScore; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 140 }
            Caption { textId: TextId.StudentTime; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 160 }
        }

        ResultsListStudent {
            objectName: "answersHeader"
            visible: view.tab === ResultsListViewBase.AnswersTab
            record: view.answersHeader
            Layout.fillWidth: true
            onClicked: view.CloseAnswers()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollList {
                id: studentRows

                anchors.fill: parent
                visible: view.tab === ResultsListViewBase.StudentsTab
                model: view.students
                delegate: ResultsListStudent {
                    required property int index

                    width: studentRows.rowWidth
                    number: index + 1
                    onClicked: view.ChooseStudent(index)
                }
            }

            ScrollList {
                id: questionRows

                anchors.fill: parent
                visible: view.tab === ResultsListViewBase.QuestionsTab
                model: view.questions
                delegate: ResultsListQuestion {
                    required property int index

                    width: questionRows.rowWidth
                    number: index + 1
                    onAnswerRequested: view.ShowAnswer(index)
                }
            }

            ScrollList {
                id: answerRows

                anchors.fill: parent
                visible: view.tab === ResultsListViewBase.AnswersTab
                model: view.answers
                delegate: ResultsListAnswer {
                    required property int index

                    width: answerRows.rowWidth
                    number: index + 1
                }
            }

            EmptyState { anchors.centerIn: parent; visible: answerRows.visible && answerRows.count === 0; icon: "speaker_notes_off"; textId: TextId.StudentGaveNoAnswers }
        }
    }

    Item {
        id: charts

        anchors { top: lists.top; right: close.right; topMargin: 12 }
        width: 560
        height: 520

        ChartGraph { id: scores; objectName: "studentsChart"; anchors.fill: parent; visible: !shares.visible; titleId: TextId.StudentScore; icon: "groups" }
        ChartGraph { id: shares; objectName: "questionsChart"; anchors.fill: parent; visible: questionRows.visible; titleId: TextId.ShareOfRightAnswers; icon: "quiz" }
    }
}
