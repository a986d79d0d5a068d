import QtQuick
import Movra.Ui
import Movra.Classroom

JoinAppBase {
    anchors.fill: parent
    initialView: initial
    codeView: code
    nameView: name
    questionView: question
    resultView: result
    teacherView: teacher

    Rectangle { anchors.fill: parent; color: Theme.page }

    InitialView { id: initial; codeInputView: code }
    CodeInputView { id: code; visible: false }
    NameInputView { id: name; visible: false }
    StudentQuestionView { id: question; visible: false }
    StudentsResultView { id: result; visible: false }
    TeacherQuestionView { id: teacher; visible: false }
}
