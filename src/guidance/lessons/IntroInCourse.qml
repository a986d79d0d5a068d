import QtQuick
import Movra.Guidance
import Movra.Ui

TutorialStarter {
    anchors.fill: parent
    tutorialName: "Intro"

    WaitForModeLoadingStep {}
    DelayStep { delayDurationInSec: 1 }
    GestureDialogStep {
        anchors.fill: parent
        gesturesDialog: dialog
        background: shade
        panel: card
        startButton: start
        skipButton: skip

        Panel {
            id: dialog

            anchors.fill: parent
            visible: false

            Rectangle { id: shade; anchors.fill: parent; color: Qt.alpha(Theme.ink, 0.6) }
            TutorialCard {
                id: card

                icon: "3d_rotation"
                titleId: TextId.GesturesTitle
                textId: TextId.GesturesText

                Button { id: skip; objectName: "skipTutorial"; textId: TextId.SkipTutorial }
                Button { id: start; objectName: "startGestures"; kind: Button.Main; textId: TextId.StartTutorial }
            }
        }
    }
    GestureStep { gestureType: CameraControlGestureStep.CameraRotation; mouseTextId: TextId.TurnByMouse; touchTextId: TextId.TurnByTouch }
    GestureStep { gestureType: CameraControlGestureStep.CameraMovement; mouseTextId: TextId.MoveByMouse; touchTextId: TextId.MoveByTouch }
    GestureStep { gestureType: CameraControlGestureStep.CameraZoom; mouseTextId: TextId.ZoomByMouse; touchTextId: TextId.ZoomByTouch }
    GestureStep { gestureType: CameraControlGestureStep.DoubleTap; mouseTextId: TextId.ResetByMouse; touchTextId: TextId.ResetByTouch }
    SkipableTextAndHighlightStep {
        anchors.fill: parent
        targetUi: "leftToolbar"
        textCode: TextId.IntroToolbar
        textPopup: toolbarBubble

        TutorialBubble { id: toolbarBubble; x: 136 }
    }
    FarewellStep { textId: TextId.IntroDone }
    FinishStep {}
}
