import QtQuick
import Movra.Ui

/// One choice of several; give all of them the same `group`.
LabelledToggle {
    id: control

    Accessible.role: Accessible.RadioButton

    indicator: ControlFace {
        control: control
        radius: height / 2
        restColor: Theme.card
        border.width: 3
        border.color: control.isOn ? Theme.interactive : Theme.outline

        Rectangle {
            anchors.centerIn: parent
            visible: control.isOn
            width: 18
            height: 18
            radius: 9
            color: Theme.interactive
        }
    }
}
