import QtQuick
import QtQuick.Layouts
import Movra.Slides
import Movra.Ui

QuestionCreationWindow {
    selectOne: one
    trueFalse: either
    question: questionField
    answersContent: answers
    addAnswer: add
    save: saveButton
    remove: removeButton

    DialogFrame {
        objectName: "questionEditor"
        implicitWidth: 960
        icon: "help_outline"
        titleId: TextId.EditSlideQuestion
        spacing: Theme.gap
        buttons: [
            Button { id: removeButton; objectName: "deleteQuestion"; icon: "delete_outline"; textId: TextId.DeleteSlideQuestion },
            Button { id: saveButton; objectName: "saveQuestion"; kind: Button.Main; textId: TextId.Save }
        ]

        SegmentBar {
            Layout.fillWidth: true

            Segment { id: one; objectName: "selectOne"; isOn: true; textId: TextId.SelectOneQuestion }
            Segment { id: either; objectName: "trueFalse"; textId: TextId.TrueFalseQuestion }
        }
        TextArea { id: questionField; objectName: "questionText"; labelId: TextId.SlideQuestion; boxHeight: 104; Layout.fillWidth: true }
        Caption { textId: TextId.MarkRightAnswer; font.weight: Font.Medium; Layout.fillWidth: true; Layout.topMargin: Theme.gapSmall }
        ColumnLayout { id: answers; spacing: 12 }
        Button { id: add; objectName: "addAnswer"; kind: Button.Flat; icon: "add"; textId: TextId.AddSlideAnswer }
    }
}
