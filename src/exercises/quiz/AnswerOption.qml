import QtQuick
import Movra.Exercises

/// An answer button, usually in an `AnswerGrid`.
AnswerOptionBase {
    id: option

    implicitWidth: 560
    implicitHeight: face.implicitHeight
    width: parent?.cellWidth ?? implicitWidth
    height: parent?.cellHeight ?? implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: answer

    AnswerOptionFace { id: face; option: option }
}
