import QtQuick
import Movra.Guidance
import Movra.Ui

/// The look of `GesturesVisuals`: a moving picture above a bubble, beside the right toolbar.
GesturesVisuals {
    id: hints

    /// A `CameraControlGestureStep.GestureType`.
    required property int gesture
    required property int mouseTextId
    required property int touchTextId

    x: parent.width - width - 128
    y: (parent.height - height) / 2
    width: 480
    height: 480
    mouseVisuals: mouse
    touchGestureVisuals: touch
    mousePopup: mouseBubble
    touchPopup: touchBubble

    GesturePicture { id: mouse; objectName: "mouseHint"; gesture: hints.gesture }
    GesturePicture { id: touch; objectName: "touchHint"; gesture: hints.gesture; byTouch: true }
    TutorialBubble { id: mouseBubble; y: mouse.height + Theme.gapSmall; width: hints.width; hasNext: false; textId: hints.mouseTextId }
    TutorialBubble { id: touchBubble; y: touch.height + Theme.gapSmall; width: hints.width; hasNext: false; textId: hints.touchTextId }
}
