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
    property alias tooltipId: tip.textId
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
    TooltipTrigger { id: tip }
    SelectableSound {}
}
