import QtQuick
import Movra.Core
import Movra.Study
import Movra.Ui

/// The player of an animation course.
AnimationTimelineView {
    property alias mediator: playbackView.mediator
    readonly property alias view: playbackView

    implicitWidth: bar.implicitWidth
    implicitHeight: bar.implicitHeight

    AnimationPlaybackView { id: playbackView; controls: bar; slider: time }
    PlayerControls {
        id: bar
        anchors.fill: parent
        previousTooltipId: TextId.PreviousStep
        playTooltipId: TextId.PlayAnimation
        pauseTooltipId: TextId.PauseAnimation
        nextTooltipId: TextId.NextStep

        Slider {
            id: time
            objectName: "playerTime"
            anchors.fill: parent
            Accessible.name: Texts.get(TextId.TimeInStep)
        }
    }
}
