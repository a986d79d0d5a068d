import QtQuick
import Movra.Guidance
import Movra.Ui

TutorialStarter {
    anchors.fill: parent
    tutorialName: "Intro"
    autostart: true

    WaitUntilCoursesLoaded {}
    DialogTutorialStep {
        titleTextCode: TextId.WelcomeTitle
        messageTextCode: TextId.WelcomeText
        buttonTextCode: TextId.StartTutorial
        closeButtonSkipsTutorial: true
    }
    ShowAllCoursesStep {}
    SkipableTextAndHighlightStep {
        anchors.fill: parent
        targetUi: "catalogSideBar"
        textCode: TextId.IntroFilters
        textPopup: filtersBubble

        TutorialBubble { id: filtersBubble; anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -232 } }
    }
    BubbleStep { textCode: TextId.IntroSearch; targetRetrieve: StaticTargetRetrieve { target: "search" } }
    BubbleStep { textCode: TextId.IntroSettings; targetRetrieve: StaticTargetRetrieve { target: "settingsToggle" } }
    BubbleStep { textCode: TextId.IntroTrainingCenter; targetRetrieve: StaticTargetRetrieve { target: "trainingCenterToggle" } }
    // Trying the filters or the search out may have left no course to open.
    ShowAllCoursesStep {}
    OpenCourseTutorialStep {
        anchors.fill: parent
        textPopup: courseBubble

        TutorialBubble { id: courseBubble; side: TutorialTextPopup.Below; hasNext: false }
    }
    // Ends with the scene, as the course opens.
    BubbleStep {
        textCode: TextId.IntroModes
        side: TutorialTextPopup.Left
        hasNext: false
        targetRetrieve: StaticTargetRetrieve { target: "courseModes" }
    }
}
