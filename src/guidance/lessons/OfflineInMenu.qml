import QtQuick
import Movra.Guidance
import Movra.Ui

TutorialStarter {
    anchors.fill: parent
    tutorialName: "Offline"

    WaitUntilCoursesLoaded {}
    BubbleStep { textCode: TextId.OfflineSwitch; targetRetrieve: GetGlobalButtonOfflineTarget {} }
    BubbleStep {
        textCode: TextId.OfflineConnect
        targetRetrieve: GetGlobalButtonOfflineTarget {}
        stepFinishCondition: ConnectToInternetFinishCondition {}
    }
    ContentStatusInitStep {}
    ShowAllCoursesStep {}
    BubbleStep {
        textCode: TextId.OfflineDownload
        side: TutorialTextPopup.Right
        targetRetrieve: GetNotDownloadedCourseView {}
        stepFinishCondition: CourseDownloadFinishCondition {}
    }
    BubbleStep {
        textCode: TextId.OfflineWait
        side: TutorialTextPopup.Right
        targetRetrieve: StaticTargetRetrieve { target: "downloads" }
        stepFinishCondition: WaitForDownloadFinishCondition {}
    }
    BubbleStep {
        textCode: TextId.OfflineFilter
        side: TutorialTextPopup.Right
        targetRetrieve: StaticTargetRetrieve { target: "filterDownloaded" }
        stepFinishCondition: ToggleClickedCondition { toggle: "filterDownloaded" }
    }
    DelayStep { delayDurationInSec: 1 }
    FarewellStep { textId: TextId.OfflineDone }
    FinishStep {}
}
