import QtQuick
import Movra.Ui
import Movra.Exercises

/// The card of an answer option, which bounces when it is the right one.
Item {
    id: face

    required property AnswerOptionBase option
    readonly property bool correct: option.mark === AnswerOptionBase.Correct
    readonly property bool incorrect: option.mark === AnswerOptionBase.Incorrect

    width: option.width
    height: option.height
    implicitHeight: Math.max(88, label.implicitHeight + 2 * Theme.gap)

    Shadow { anchors.fill: parent; radius: Theme.radius; blur: 18; offset: 4; color: Qt.alpha(Theme.ink, 0.14) }

    ControlFace {
        control: face.option
        restColor: face.correct ? Theme.positiveSoft : Theme.card
        border.width: face.correct ? 4 : 0
        border.color: Theme.positive
    }

    Rectangle {
        id: disc

        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 56
        height: 56
        radius: 28
        color: face.correct ? Theme.positive : face.incorrect ? Theme.negativeSoft : face.option.numberColor

        Heading {
            anchors.centerIn: parent
            visible: face.option.mark === AnswerOptionBase.Number
            text: face.option.orderNumber
            color: Theme.inverse
            font.pixelSize: 28
        }
        Icon { objectName: "correctMark"; anchors.centerIn: parent; visible: face.correct; name: "check"; color: Theme.inverse }
        Icon { objectName: "incorrectMark"; anchors.centerIn: parent; visible: face.incorrect; name: "close"; color: Theme.negative }
    }

    Label {
        id: label

        anchors { left: disc.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        text: face.option.answer
        color: face.incorrect ? Theme.muted : Theme.ink
        wrapMode: Text.Wrap
        font.pixelSize: 26
        font.weight: Font.Medium
    }

    ItemJumpAnimation {}
}
