import QtQuick
import Movra.Ui
import Movra.Classroom

StudentOptionBase {
    id: option

    objectName: "studentOption"
    width: parent?.width ?? 0
    implicitHeight: Math.max(120, label.implicitHeight + 2 * Theme.gapLarge)
    Accessible.role: Accessible.Button
    Accessible.name: answer

    ControlFace {
        control: option
        radius: 24
        restColor: option.correct ? Theme.positive : Theme.card
        border.width: option.chosen ? 8 : 2
        border.color: option.chosen ? Theme.interactive : option.correct ? Theme.positive : Theme.border
        insetFocus: true
    }
    Label {
        id: label

        anchors { left: parent.left; right: mark.left; leftMargin: 40; verticalCenter: parent.verticalCenter }
        text: option.answer
        color: option.correct ? Theme.inverse : option.usable || option.chosen ? Theme.ink : Theme.muted
        font.pixelSize: 36
        wrapMode: Text.Wrap
    }
    Icon {
        id: mark

        anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
        visible: option.correct
        name: "check"
        size: 56
        color: Theme.inverse
    }
}
