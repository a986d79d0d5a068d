import QtQuick
import Movra.Ui

/// A value between `minValue` and `maxValue`, set by dragging or with the arrow keys.
SliderBase {
    id: control

    readonly property real handleCentre: inset + visualPosition * ((vertical ? height : width) - 2 * inset)

    implicitWidth: vertical ? Theme.target : 320
    implicitHeight: vertical ? 240 : Theme.target
    inset: 18
    mirrored: LayoutMirroring.enabled
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.Slider

    ProgressBar {
        anchors.centerIn: parent
        width: control.vertical ? 10 : control.width - 2 * control.inset
        height: control.vertical ? control.height - 2 * control.inset : 10
        direction: control.vertical ? ProgressBarBase.BottomToTop
                 : LayoutMirroring.enabled ? ProgressBarBase.RightToLeft : ProgressBarBase.LeftToRight
        value: control.position
    }
    Item {
        x: (control.vertical ? control.width / 2 : control.handleCentre) - width / 2
        y: (control.vertical ? control.handleCentre : control.height / 2) - height / 2
        width: 36
        height: 36

        ControlFace {
            control: control
            radius: 18
            restColor: Theme.card
            border.width: 5
            border.color: Theme.interactive
        }
    }
}
