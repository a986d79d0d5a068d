import QtQuick
import QtQuick.Layouts
import Movra.Exercises

/// An answer button. In a grid, all buttons are equally wide.
AnswerOptionBase {
    id: option

    implicitWidth: 560
    implicitHeight: face.implicitHeight
    Layout.fillWidth: true
    Layout.fillHeight: true
    Accessible.role: Accessible.Button
    Accessible.name: answer

    AnswerOptionFace { id: face; option: option }
}
