import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui

/// One tab of a `SegmentBar`.
Toggle {
    id: control

    property int textId: -1
    property string text: textId >= 0 ? Texts.get(textId) : ""
    property string icon

    implicitWidth: caption.naturalWidth + 48
    implicitHeight: Theme.target - 8
    group: parent?.group ?? null
    opacity: usable ? 1 : Theme.disabledOpacity
    Layout.fillWidth: true
    Layout.fillHeight: true

    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checked: isOn

    ControlFace { control: control; radius: Theme.radius - 4; restColor: control.isOn ? Theme.card : "transparent" }
    IconText {
        id: caption
        icon: control.icon
        text: control.text
        maximumWidth: control.width - 16
        color: control.isOn ? Theme.interactive : Theme.muted
    }
}
