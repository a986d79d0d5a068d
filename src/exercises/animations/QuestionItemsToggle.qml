import QtQuick
import Movra.Ui
import Movra.Exercises

/// Switches the questions and actions between the steps of an animation on or off. It sits on a card of its own.
IconToggle {
    property alias listController: choice.animationListController

    objectName: "questionItems"
    icon: "live_help"
    tooltipId: TextId.ShowQuestionItems

    Card { anchors { fill: parent; margins: -Theme.gapSmall } z: -1; enabled: false; radius: Theme.radius + 4 }
    ShowQuizToggle { id: choice }
}
