import QtQuick
import QtQuick.Layouts
import Movra.Slides
import Movra.Ui

SavePresentationWindow {
    name: nameField
    error: nameField.error
    save: saveButton

    DialogFrame {
        icon: "save"
        titleId: TextId.SavePresentation
        buttons: Button { id: saveButton; objectName: "saveUnderName"; kind: Button.Main; textId: TextId.Save }

        InputField {
            id: nameField
            objectName: "presentationName"
            labelId: TextId.PresentationName
            characterLimit: 80
            Layout.fillWidth: true
        }
    }
}
