import QtQuick
import Movra.Ui
import Movra.Classroom

StudentOptionBase {
    id: option

    /// Right and wrong are seen from across the room: a solid card with large white text.
    readonly property bool wrong: revealed && chosen && !correct
    readonly property bool judged: correct || wrong

    objectName: "studentOption"
    width: parent?.width ?? 0
    implicitHeight: Math.max(120, label.implicitHeight + 2 * Theme.gapLarge)
    Accessible.role: Accessible.Button
    Accessible.name: answer

    ControlFace {
        control: option
        radius: 24
        restColor: option.correct ? Theme.positive : option.wrong ? Theme.negative : Theme.card
        border.width: option.chosen && !option.judged ? 8 : 2
        border.color: option.correct ? Theme.positive : option.wrong ? Theme.negative : option.chosen ? Theme.interactive : Theme.border
        insetFocus: true
    }
    Label {
        id: label

        anchors { left: parent.left; right: mark.left; leftMargin: 40; verticalCenter: parent.verticalCenter }
        text: option.answer
        color: option.judged ? Theme.inverse : option.usable || option.chosen ? Theme.ink : Theme.muted
        font.pixelSize: option.judged ? Theme.fontTitle : 36
        font.weight: option.judged ? Font.Bold : Font.Normal
        wrapMode: Text.Wrap
    }
    Icon {
        id: mark

        anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
        visible: option.judged
        name: option.correct ? "check" : "close"
        size: 56
        color: Theme.inverse
    }
}
