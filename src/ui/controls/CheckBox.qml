import QtQuick
import Movra.Ui

/// A box with a tick, for choices that do not exclude each other.
LabelledToggle {
    id: control

    indicator: ControlFace {
        control: control
        radius: 10
        restColor: control.isOn ? Theme.interactive : Theme.card
        border.width: control.isOn ? 0 : 3
        border.color: Theme.outline

        Icon { anchors.centerIn: parent; visible: control.isOn; name: "check"; size: 30; color: Theme.inverse }
    }
}
