import QtQuick
import Movra.Slides
import Movra.Ui

AnswerOptionItem {
    id: item

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    Accessible.role: Accessible.Button
    Accessible.name: number

    ControlFace { control: item; restColor: item.numberColor }
    Heading { anchors.centerIn: parent; text: item.number; color: Theme.inverse }
}
