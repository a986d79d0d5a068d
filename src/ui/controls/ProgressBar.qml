import QtQuick
import Movra.Ui

/// A track filled by `value` (0 to 1) in one of four directions.
ProgressBarBase {
    id: bar

    property alias color: fill.color
    property alias trackColor: track.color
    property real radius: Math.min(width, height) / 2

    implicitWidth: 320
    implicitHeight: 12
    direction: LayoutMirroring.enabled ? ProgressBarBase.RightToLeft : ProgressBarBase.LeftToRight

    Accessible.role: Accessible.ProgressBar

    Rectangle { id: track; anchors.fill: parent; radius: bar.radius; color: Theme.border }
    Rectangle {
        id: fill
        x: bar.fill.x * bar.width
        y: bar.fill.y * bar.height
        width: bar.fill.width * bar.width
        height: bar.fill.height * bar.height
        radius: bar.radius
        color: Theme.interactive
    }
}
