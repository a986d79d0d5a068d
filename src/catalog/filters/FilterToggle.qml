import QtQuick
import QtQuick.Layouts
import Movra.Ui

/// A filter in the side bar of the main menu.
Toggle {
    id: control

    property alias icon: glyph.name
    property alias textId: label.textId
    readonly property color color: isOn ? Theme.interactiveStrong : Theme.ink

    implicitHeight: Theme.target
    opacity: usable ? 1 : Theme.disabledOpacity
    Layout.fillWidth: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: label.text
    Accessible.checked: isOn

    ControlFace { control: control; restColor: control.isOn ? Theme.interactiveSoft : "transparent" }
    Icon {
        id: glyph

        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        color: control.isOn ? Theme.interactive : Theme.muted
    }
    Label { id: label; anchors { fill: parent; leftMargin: 64; rightMargin: 48 } color: control.color }
    Icon {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: control.isOn
        name: "check"
        size: 28
        color: Theme.interactive
    }
}
