import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Guidance
import Movra.Ui

SurveyWindow {
    id: window

    inputField: answer
    togglesContent: answers
    toggleGroup: ToggleGroup {}
    singleChoice: RadioButton { width: parent?.width ?? 0; text: single.label; SurveyToggle { id: single } }
    multipleChoice: CheckBox { width: parent?.width ?? 0; text: multiple.label; SurveyToggle { id: multiple } }
    confirmButton: confirm

    DialogFrame {
        width: 880
        icon: "poll"
        titleId: TextId.SurveyTitle
        buttons: [
            Label {
                objectName: "surveyProgress"
                text: window.header
                color: Theme.muted
                Layout.rightMargin: Theme.gapSmall
            },
            Button {
                id: confirm

                objectName: "confirmButton"
                kind: Button.Main
                textId: window.isLastQuestion ? TextId.Finish : TextId.Next
            }
        ]

        Column {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Paragraph { width: parent.width; text: window.question; font { pixelSize: 28; weight: Font.Medium } }
            Caption { width: parent.width; visible: text !== ""; text: window.limits }
        }
        ScrollView {
            visible: !window.asksForText
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column { id: answers; x: Theme.gapSmall; width: parent.width - 2 * x }
        }
        TextArea { id: answer; objectName: "surveyAnswer"; visible: window.asksForText; Layout.fillWidth: true }
    }
}
