import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Guidance
import Movra.Ui

SurveySendWindow {
    senderForm: form
    send: sendButton

    DialogFrame {
        width: 880
        icon: "poll"
        titleId: TextId.SendSurveyAnswers
        buttons: Button { id: sendButton; objectName: "sendButton"; kind: Button.Main; icon: "send"; textId: TextId.Send }

        SenderForm { id: form; Layout.fillWidth: true }
    }
}
