import QtQuick
import QtQuick.Layouts
import Movra.Slides
import Movra.Ui

AnswerCreation {
    id: row

    implicitHeight: Theme.target
    Layout.fillWidth: true
    correctMark: mark
    input: field
    deleteButton: remove

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        IconToggle {
            id: mark
            objectName: "correct" + row.number
            icon: "radio_button_unchecked"
            iconOn: "check_circle"
            iconSize: 40
            tinted: false
            iconColor: isOn ? Theme.positive : Theme.outline
            tooltipId: TextId.MarkRightAnswer
        }
        InputField { id: field; objectName: "answer" + row.number; placeholder: row.placeholder; opacity: 1; Layout.fillWidth: true }
        IconButton { id: remove; objectName: "deleteAnswer" + row.number; icon: "close"; iconColor: Theme.muted; tooltipId: TextId.DeleteSlideAnswer }
    }
}
