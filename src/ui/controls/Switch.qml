import QtQuick
import Movra.Ui

/// An on/off switch for a setting that takes effect at once.
LabelledToggle {
    id: control

    indicatorWidth: 72
    indicatorHeight: 40
    indicator: ControlFace {
        control: control
        radius: height / 2
        restColor: control.isOn ? Theme.interactive : Theme.outline

        Rectangle {
            x: control.isOn !== LayoutMirroring.enabled ? parent.width - width - 4 : 4
            y: 4
            width: 32
            height: 32
            radius: 16
            color: Theme.card

            Behavior on x { enabled: control.hovered; NumberAnimation { duration: 100 } }
        }
    }
}
