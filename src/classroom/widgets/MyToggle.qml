import QtQuick
import Movra.Ui

/// A toggle that shows its state by the colour of its background.
Toggle {
    id: control

    property alias icon: caption.icon
    property alias text: caption.text
    property color defaultColor: Theme.pressed
    property color selectedColor: Theme.interactiveSoft

    implicitWidth: caption.naturalWidth + 48
    implicitHeight: Theme.target
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: isOn

    ControlFace { control: control; restColor: control.isOn ? control.selectedColor : control.defaultColor }
    IconText { id: caption; color: control.isOn ? Theme.interactiveStrong : Theme.ink }
}
