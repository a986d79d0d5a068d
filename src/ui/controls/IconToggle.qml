import QtQuick
import Movra.Ui

/// A toolbar toggle: one icon, tinted while it is on. `iconOn`, `tooltipOnId` and `disabledTooltipId` are optional.
Toggle {
    id: control

    property string icon
    property string iconOn: icon
    property alias iconSize: glyph.size
    property color iconColor: isOn && tinted ? Theme.interactive : Theme.ink
    /// Clear it where the icon alone tells the state, as with play and pause.
    property bool tinted: true
    property alias radius: face.radius
    property int tooltipId: -1
    property int tooltipOnId: tooltipId
    /// Says why the toggle is greyed out, while it is.
    property int disabledTooltipId: -1
    property alias tooltip: tip.message
    readonly property alias tooltipTrigger: tip

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.CheckBox
    Accessible.name: tip.text
    Accessible.checked: isOn

    ControlFace {
        id: face
        control: control
        restColor: control.isOn && control.tinted ? Theme.interactiveSoft : "transparent"
    }
    Icon {
        id: glyph
        anchors.centerIn: parent
        name: control.isOn ? control.iconOn : control.icon
        color: control.iconColor
    }
    TooltipTrigger {
        id: tip

        textId: !control.usable && control.disabledTooltipId >= 0 ? control.disabledTooltipId
                                                                  : control.isOn ? control.tooltipOnId : control.tooltipId
    }
    SelectableSound {}
}
