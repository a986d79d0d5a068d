import QtQuick
import Movra.Core
import Movra.Ui

/// A button of the global bar, in either of the brand's looks.
ButtonBase {
    id: control

    property alias icon: glyph.name
    property alias directional: glyph.directional
    property alias tooltipId: tip.textId
    property alias push: style.push
    readonly property alias hover: hover

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    Accessible.role: Accessible.Button
    Accessible.name: tip.text

    Rectangle { id: raised; anchors.fill: parent; visible: style.push; radius: Theme.radius; color: Theme.hover }
    Rectangle { id: sunken; anchors.fill: parent; visible: false; radius: Theme.radius; color: Theme.pressed }
    Rectangle { id: highlight; anchors.fill: parent; visible: false; radius: Theme.radius; color: Theme.interactiveSoft }
    ControlFace { control: control }
    Icon {
        id: glyph
        anchors.centerIn: parent
        transform: Translate { x: style.iconOffset.x; y: style.iconOffset.y }

        BrandColor { colorId: 1; type: ColorType.Icon }
    }

    GlobalButtonStyle { id: style; backgroundOff: raised; backgroundOn: sunken }
    EnableOnHover { id: hover; content: [highlight] }
    TooltipTrigger { id: tip; enabled: textId >= 0 }
    SelectableSound {}
}
