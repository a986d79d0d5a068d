import QtQuick
import Movra.Core
import Movra.Ui

/// A full-width row of a menu or a list: icon, caption, and a tint while it is `current`.
ButtonBase {
    id: control

    property int textId: -1
    property string text: textId >= 0 ? Texts.get(textId) : ""
    property string icon
    property bool current: false
    property color color: kind === ButtonBase.Destructive ? Theme.negative : current ? Theme.interactiveStrong : Theme.ink
    property color currentColor: Theme.interactiveSoft
    /// Room kept free at the end of the row for a button or a badge.
    property real trailingSpace: 0

    implicitWidth: label.anchors.leftMargin + label.implicitWidth + Theme.gapLarge + trailingSpace
    implicitHeight: Theme.target
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.ListItem
    Accessible.name: text

    ControlFace {
        control: control
        radius: 12
        restColor: control.current ? control.currentColor : "transparent"
        insetFocus: true
    }
    Icon {
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        name: control.icon
        color: control.color
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: control.icon ? 64 : Theme.gap; rightMargin: Theme.gap + control.trailingSpace }
        text: control.text
        color: control.color
    }
}
