import QtQuick
import Movra.Ui
import Movra.Exercises
import Movra.Classroom

AnswerOptionOnlineBase {
    id: option

    objectName: "classOption"
    implicitWidth: 320
    implicitHeight: face.implicitHeight
    chartAnimation: chart
    width: parent?.cellWidth ?? implicitWidth
    height: parent?.cellHeight ?? implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: answer

    ChartAnimation {
        id: chart

        objectName: "answerBar"
        anchors { bottom: parent.top; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Math.min(144, parent.width)
        minHeight: 12
        maxHeight: 440
        animationTime: 1

        Rectangle { anchors.fill: parent; radius: 12; color: chart.color }

        Card {
            anchors { bottom: parent.top; bottomMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
            width: 88
            height: 56
            visible: chart.studentsAnswered !== ""

            Heading { anchors.centerIn: parent; text: chart.studentsAnswered }
        }
    }

    AnswerOptionFace { id: face; option: option; stacked: option.width < 400 }
}
