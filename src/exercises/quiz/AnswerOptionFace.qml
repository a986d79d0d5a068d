import QtQuick
import Movra.Ui
import Movra.Exercises

/// The card of an answer option, which bounces when it is the right one and then turns solid green with large white
/// text, to be read from the back of a classroom.
Item {
    id: face

    required property AnswerOptionBase option
    /// The number stands above the text, which then has the whole width.
    property bool stacked: false
    readonly property real discRoom: disc.width + Theme.gap
    /// A word that is too wide to stand beside the number, as a long right answer at its large size can be, is given
    /// the whole width rather than broken.
    readonly property bool numberAbove: stacked || wordRuler.contentWidth > wordRuler.width
    readonly property bool correct: option.mark === AnswerOptionBase.Correct
    readonly property bool incorrect: option.mark === AnswerOptionBase.Incorrect

    width: option.width
    height: option.height
    implicitHeight: Math.max(88, label.implicitHeight + 2 * Theme.gap + (numberAbove ? discRoom : 0))

    Shadow { anchors.fill: parent; radius: Theme.radius; blur: 18; offset: 4; color: Qt.alpha(Theme.ink, 0.14) }

    ControlFace {
        control: face.option
        restColor: face.correct ? Theme.positive : Theme.card
    }

    Rectangle {
        id: disc

        anchors { left: parent.left; leftMargin: face.numberAbove ? (face.width - width) / 2 : Theme.gap }
        y: face.numberAbove ? Theme.gap : (face.height - height) / 2
        width: 56
        height: 56
        radius: 28
        color: face.correct ? Theme.inverse : face.incorrect ? Theme.negativeSoft : face.option.numberColor

        Heading {
            anchors.centerIn: parent
            visible: face.option.mark === AnswerOptionBase.Number
            text: face.option.orderNumber
            color: Theme.inverse
            font.pixelSize: 28
        }
        Icon { objectName: "correctMark"; anchors.centerIn: parent; visible: face.correct; name: "check"; color: Theme.positive }
        Icon { objectName: "incorrectMark"; anchors.centerIn: parent; visible: face.incorrect; name: "close"; color: Theme.negative }
    }

    Label {
        id: label

        anchors { left: parent.left; right: parent.right; margins: Theme.gap; leftMargin: Theme.gap + (face.numberAbove ? 0 : face.discRoom) }
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: face.numberAbove ? face.discRoom / 2 : 0 }
        text: face.option.answer
        color: face.correct ? Theme.inverse : face.incorrect ? Theme.muted : Theme.ink
        wrapMode: Text.Wrap
        horizontalAlignment: face.numberAbove ? Text.AlignHCenter : Text.AlignLeft
        font.pixelSize: face.correct ? Theme.fontTitle : face.width < 280 ? Theme.fontSmall : 26
        font.weight: face.correct ? Font.Bold : Font.Medium
    }

    Text {
        id: wordRuler

        visible: false
        width: face.width - face.discRoom - 2 * Theme.gap
        text: label.text
        font: label.font
        wrapMode: Text.WordWrap
    }

    ItemJumpAnimation {}
}
