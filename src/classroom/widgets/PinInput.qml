import QtQuick
import Movra.Ui
import Movra.Classroom

PinInputBase {
    id: pin

    implicitWidth: 440
    implicitHeight: 208 + field.messageOverflow
    inputField: field

    UnderlinedField {
        id: field

        owner: pin
        characterLimit: pin.slotCount
        input { opacity: 0; inputMethodHints: Qt.ImhDigitsOnly; validator: RegularExpressionValidator { regularExpression: /[0-9]*/ } }
    }

    Row {
        anchors.centerIn: field
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Repeater {
            model: pin.slotCount

            Heading {
                required property int index

                width: 112
                text: pin.texts.charAt(index)
                color: index < field.text.length ? Theme.ink : Theme.border
                font.pixelSize: 104
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
