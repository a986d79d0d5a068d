import QtQuick
import Movra.Guidance
import Movra.Ui

TutorialStarter {
    anchors.fill: parent
    tutorialName: "Presentations"

    WaitForModeLoadingStep {}
    DelayStep { delayDurationInSec: 1 }
    BubbleStep {
        textCode: TextId.SlidesStrip
        side: TutorialTextPopup.Above
        targetRetrieve: StaticTargetRetrieve { target: "addSlide" }
    }
    BubbleStep {
        textCode: TextId.SlidesAddText
        side: TutorialTextPopup.Above
        targetRetrieve: StaticTargetRetrieve { target: "addText" }
        stepFinishCondition: ButtonClickedCondition { button: "addText" }
    }
    BubbleStep {
        textCode: TextId.SlidesDragText
        side: TutorialTextPopup.Above
        targetRetrieve: StaticTargetRetrieve { target: "slideTextHandle" }
        stepFinishCondition: OnObjectDraggedFinishCondition { draggableObject: "slideTextHandle" }
    }
    DelayStep { delayDurationInSec: 1.5 }
    BubbleStep {
        textCode: TextId.SlidesOpenQuestion
        side: TutorialTextPopup.Right
        targetRetrieve: StaticTargetRetrieve { target: "questionLeft" }
        stepFinishCondition: PresentationTabOpenedCondition { tabToggle: "questionLeft" }
    }
    DelayStep { delayDurationInSec: 0.5 }
    BubbleStep {
        textCode: TextId.SlidesWriteQuestion
        bubbleWidth: 424
        side: TutorialTextPopup.Right
        targetRetrieve: StaticTargetRetrieve { target: "questionEditor" }
        stepFinishCondition: QuestionAddedFinishCondition {}
    }
    DelayStep { delayDurationInSec: 1 }
    FarewellStep { textId: TextId.SlidesDone }
    FinishStep {}
}
