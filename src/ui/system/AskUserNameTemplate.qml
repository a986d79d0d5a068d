import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Ui

AskUserNameWindow {
    userName: nameField
    group: groupField
    accept: acceptButton
    cancel: cancelButton

    DialogFrame {
        icon: "badge"
        titleId: TextId.WhoseReport
        buttons: [
            Button { id: cancelButton; textId: TextId.Cancel },
            Button { id: acceptButton; objectName: "accept"; kind: Button.Main; textId: TextId.Ok }
        ]

        InputField { id: nameField; objectName: "userName"; icon: "person"; labelId: TextId.YourName; Layout.fillWidth: true }
        InputField { id: groupField; objectName: "group"; icon: "groups"; labelId: TextId.ClassOrGroup; Layout.fillWidth: true }
    }
}
