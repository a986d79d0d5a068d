import QtQuick
import Movra.Core
import Movra.Study
import Movra.Ui

/// Fills the two lists of an animation course and shows its action button. It covers the canvas, above the panels.
AnimationsListsMediator {
    property alias strip: lists.listHorizontal
    property alias column: lists.listVertical

    listController: AnimationListController { id: lists }

    horizontalFrame: InteractiveAnimationView {
        width: Math.min(Math.ceil(tab.implicitWidth), 400)
        height: 80
        toggle: tab
        FrameFace { id: tab; text: parent.label; restColor: Theme.page }
    }
    horizontalQuestion: InteractiveQuestionView {
        width: Math.ceil(questionTab.implicitWidth)
        height: 80
        toggle: questionTab
        label: Texts.get(TextId.QuestionStep)
        FrameFace { id: questionTab; text: parent.label; icon: "help_outline"; restColor: Theme.page }
    }
    verticalFrame: InteractiveAnimationView {
        height: row.implicitHeight
        toggle: row
        FrameFace { id: row; text: parent.label; number: parent.number }
    }
    verticalQuestion: InteractiveQuestionView {
        height: questionRow.implicitHeight
        toggle: questionRow
        label: Texts.get(TextId.QuestionStep)
        FrameFace { id: questionRow; text: parent.label; icon: "help_outline" }
    }
    actionButton: Button {
        property bool followsPart

        objectName: "actionButton"
        anchors.centerIn: followsPart ? undefined : parent
        width: Math.min(implicitWidth, 720)
        height: 72
        kind: Button.Main
        icon: "touch_app"

        Rectangle {
            anchors { fill: parent; margins: -4 }
            z: -1
            radius: Theme.radius + 4
            color: Theme.card
        }
        FollowTransformOnScreen {}
    }
}
