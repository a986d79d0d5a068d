import QtQuick
import Movra.Classroom

MyInputComponentBase {
    id: line

    property alias characterLimit: field.characterLimit

    implicitWidth: 640
    implicitHeight: 152 + field.messageOverflow
    inputField: field

    UnderlinedField { id: field; owner: line }
}
