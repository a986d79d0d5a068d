import QtQuick
import Movra.Ui

CustomWindowButtonView {
    id: view

    implicitWidth: control.implicitWidth
    implicitHeight: control.implicitHeight
    button: control

    Button { id: control; anchors.fill: parent; text: view.label; kind: view.kind }
}
