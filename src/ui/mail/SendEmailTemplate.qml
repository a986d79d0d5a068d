import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui

SendEmailWindow {
    name: nameField
    email: emailField.email
    send: sendButton

    DialogFrame {
        icon: "mail"
        titleId: TextId.SendByEmail
        buttons: Button { id: sendButton; objectName: "sendButton"; kind: Button.Main; icon: "send"; textId: TextId.Send }

        InputField { id: nameField; objectName: "name"; icon: "person"; labelId: TextId.YourName; Layout.fillWidth: true }
        EmailField { id: emailField; Layout.fillWidth: true }
    }
}
