import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Guidance
import Movra.Ui

RateUsWindow {
    id: window

    component Star: IconToggle {
        required property int number
        property bool lit

        objectName: "rate" + number
        width: 88
        height: 88
        icon: lit ? "star" : "star_border"
        iconSize: 72
        iconColor: lit ? Theme.accent : Theme.outline
        tinted: false
        tooltip: "\u200e" + number + " / 5"
    }

    stars: [rate1, rate2, rate3, rate4, rate5]
    feedbackInput: feedback
    senderForm: form
    submit: submitButton

    ToggleGroup { id: starGroup }
    DialogFrame {
        width: 880
        icon: "star"
        title: window.contentText
        buttons: Button { id: submitButton; objectName: "sendButton"; kind: Button.Main; icon: "send"; textId: TextId.Send }

        Row {
            spacing: Theme.gapSmall
            Layout.alignment: Qt.AlignHCenter

            Star { id: rate1; number: 1; group: starGroup; lit: window.rating >= number }
            Star { id: rate2; number: 2; group: starGroup; lit: window.rating >= number }
            Star { id: rate3; number: 3; group: starGroup; lit: window.rating >= number }
            Star { id: rate4; number: 4; group: starGroup; lit: window.rating >= number }
            Star { id: rate5; number: 5; group: starGroup; lit: window.rating >= number }
        }
        TextArea {
            id: feedback

            objectName: "feedback"
            boxHeight: 160
            placeholderId: TextId.RatingFeedbackHint
            Layout.fillWidth: true
        }
        SenderForm { id: form; Layout.fillWidth: true }
    }
}
