import QtQuick
import Movra.Study
import Movra.Ui

/// A player bar: previous, play and next, then room for whatever shows the progress. Like any player it is not mirrored.
PlayerControlsBase {
    default property alias progress: track.data
    property alias previousTooltipId: previous.tooltipId
    property alias playTooltipId: play.tooltipId
    property alias pauseTooltipId: play.tooltipOnId
    property alias nextTooltipId: next.tooltipId

    previousButton: previous
    playPauseToggle: play
    nextButton: next
    implicitWidth: 640
    implicitHeight: Theme.target + 2 * Theme.gapSmall
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Card {
        anchors.fill: parent
        radius: height / 2

        Row {
            id: buttons
            x: Theme.gapSmall
            y: Theme.gapSmall
            spacing: Theme.gapSmall

            IconButton { id: previous; objectName: "playerPrevious"; icon: "skip_previous"; radius: height / 2 }
            Rectangle {
                width: play.width
                height: play.height
                radius: height / 2
                color: Theme.interactive

                IconToggle {
                    id: play
                    objectName: "playerPlay"
                    icon: "play_arrow"
                    iconOn: "pause"
                    iconSize: 40
                    iconColor: Theme.inverse
                    tinted: false
                    radius: height / 2
                }
            }
            IconButton { id: next; objectName: "playerNext"; icon: "skip_next"; radius: height / 2 }
        }
        Item {
            id: track
            anchors { left: buttons.right; right: parent.right; top: parent.top; bottom: parent.bottom; rightMargin: Theme.gap }
        }
    }
}
