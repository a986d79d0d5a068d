import QtQuick
import Movra.Ui

/// The background of a control: darkens under the pointer and shows the keyboard focus.
Rectangle {
    id: face

    required property Selectable control
    property color restColor: "transparent"
    /// Draws the focus ring inside the face, for rows of a list that clips.
    property bool insetFocus: false
    readonly property real shade: control.pressed ? 0.14 : control.hovered ? 0.07 : 0

    anchors.fill: parent
    radius: Theme.radius
    color: restColor.a === 0 ? Qt.alpha(Theme.muted, shade * 1.4) : Qt.tint(restColor, Qt.alpha(Theme.ink, shade))

    FocusRing { control: face.control; innerRadius: face.radius; outset: face.insetFocus ? 0 : 5 }
}
