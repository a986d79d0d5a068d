import QtQuick
import Movra.Ui
import Movra.Exercises

/// A small stopwatch.
QuizStatisticBase {
    id: statistic

    implicitWidth: 168
    implicitHeight: 52

    Card {
        objectName: "quizTimer"
        anchors.fill: parent
        visible: statistic.timer !== ""
        radius: height / 2

        IconText { icon: "timer"; text: statistic.timer }
    }
}
