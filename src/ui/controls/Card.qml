import QtQuick
import Movra.Ui

/// A white, rounded panel with a soft shadow. It swallows clicks, wheel and hover.
Panel {
    property alias color: face.color
    property alias radius: face.radius
    property alias border: face.border
    /// 0 is flat, 1 floats over the page or the model, 2 is a menu, 3 a dialog.
    property real elevation: 1

    Shadow {
        anchors.fill: parent
        visible: parent.elevation > 0
        radius: face.radius
        blur: 8 + 10 * parent.elevation
        offset: 4 * parent.elevation
        color: Qt.alpha(Theme.ink, 0.10 + 0.04 * parent.elevation)
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.card
    }
}
