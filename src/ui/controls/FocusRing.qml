import QtQuick
import Movra.Ui

/// The outline around the control that has the keyboard focus.
Rectangle {
    required property Selectable control
    property real innerRadius: Theme.radius
    property real outset: 5

    anchors.fill: parent
    anchors.margins: -outset
    visible: control.visualFocus
    radius: innerRadius + outset
    color: "transparent"
    border.width: 3
    border.color: Theme.interactive
}
