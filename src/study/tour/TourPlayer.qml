import QtQuick
import Movra.Core
import Movra.Study
import Movra.Ui

/// The player of the guided tour.
PlayerControls {
    id: bar

    readonly property alias view: tourView

    implicitWidth: 520
    previousTooltipId: TextId.PreviousPart
    playTooltipId: TextId.StartTour
    pauseTooltipId: TextId.PauseTour
    nextTooltipId: TextId.NextPart

    AutoExploreView { id: tourView; controls: bar; progressBar: stay }
    ProgressBar {
        id: stay
        objectName: "tourProgress"
        anchors { left: parent.left; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        height: 10
    }
}
