import QtQuick
import Movra.Guidance

/// A camera gesture with its hints.
CameraControlGestureStep {
    id: step

    property alias mouseTextId: hints.mouseTextId
    property alias touchTextId: hints.touchTextId

    anchors.fill: parent
    visuals: hints

    GestureHints { id: hints; gesture: step.gestureType }
}
