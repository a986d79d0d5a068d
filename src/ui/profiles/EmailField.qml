import QtQuick
import Movra.Core
import Movra.Ui

/// The e-mail input of every window. C++ takes its `email`.
HistoryField {
    readonly property alias email: address
    property alias requireEmailOnStart: address.requireEmailOnStart

    objectName: "email"
    labelId: TextId.EmailAddress
    icon: "alternate_email"
    placeholder: address.placeholderAddress
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase

    InputFieldEmail { id: address }
}
