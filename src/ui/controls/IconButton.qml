import QtQuick
import Movra.Ui

/// A square button that shows one icon; its tooltip is also its accessible name.
ButtonBase {
    id: control

    property alias icon: glyph.name
    property alias iconSize: glyph.size
    property alias directional: glyph.directional
    property color iconColor: face.filled ? face.contentColor : Theme.ink
    property alias radius: face.radius
    property int tooltipId: -1
    /// Says why the button is greyed out, while it is.
    property int disabledTooltipId: -1
    property alias tooltip: tip.message
    readonly property alias tooltipTrigger: tip

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    kind: ButtonBase.Flat
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.Button
    Accessible.name: tip.text

    ButtonFace { id: face; control: control }
    Icon { id: glyph; anchors.centerIn: parent; color: control.iconColor }
    TooltipTrigger { id: tip; textId: !control.usable && control.disabledTooltipId >= 0 ? control.disabledTooltipId : control.tooltipId }
    SelectableSound {}
}
