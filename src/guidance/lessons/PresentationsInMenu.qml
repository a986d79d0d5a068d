import QtQuick
import Movra.Guidance
import Movra.Ui

TutorialStarter {
    anchors.fill: parent
    tutorialName: "Presentations"

    WaitUntilCoursesLoaded {}
    ShowAllCoursesStep {}
    BubbleStep {
        textCode: TextId.SlidesChooseCourse
        side: TutorialTextPopup.Right
        targetRetrieve: GetCourseForPresentation {}
        stepFinishCondition: OpenCourseWindowFinishCondition {}
    }
    BubbleStep {
        textCode: TextId.SlidesCreate
        side: TutorialTextPopup.Left
        targetRetrieve: StaticTargetRetrieve { target: "createSlides" }
        stepFinishCondition: ButtonClickedCondition { button: "createSlides" }
    }
}
