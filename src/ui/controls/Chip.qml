import QtQuick
import Movra.Core
import Movra.Ui

/// A pill-shaped toggle for filters and tags.
Toggle {
    id: control

    property int textId: -1
    property string text: textId >= 0 ? Texts.get(textId) : ""
    property string icon

    implicitWidth: caption.naturalWidth + 48
    implicitHeight: Theme.target
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: isOn

    ControlFace {
        control: control
        anchors { topMargin: 4; bottomMargin: 4 }
        radius: height / 2
        restColor: control.isOn ? Theme.interactiveSoft : Theme.card
        border.width: 2
        border.color: control.isOn ? Theme.interactive : Theme.border
    }
    IconText {
        id: caption
        icon: control.icon
        text: control.text
        fontSize: 22
        maximumWidth: control.width - 24
        color: control.isOn ? Theme.interactiveStrong : Theme.ink
    }
}
