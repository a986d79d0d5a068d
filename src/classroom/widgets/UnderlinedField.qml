import QtQuick
import Movra.Ui
import Movra.Classroom

/// The editor, underline and error line of an `UnderlinedInput`.
InputFieldBase {
    id: field

    required property UnderlinedInput owner
    readonly property alias input: input

    width: owner.width
    height: owner.height - 48
    editor: input
    Accessible.role: Accessible.EditableText

    TextInput {
        id: input

        anchors.fill: parent
        focus: true
        enabled: field.usable
        activeFocusOnTab: true
        selectByMouse: true
        clip: true
        text: field.text
        maximumLength: field.characterLimit || 32767
        color: Theme.ink
        selectionColor: Theme.interactive
        font { family: Theme.fontFamily; pixelSize: 56 }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        onTextChanged: field.text = text
        onAccepted: field.Submit()
    }

    Rectangle {
        id: underline

        anchors.bottom: parent.bottom
        width: parent.width
        height: 4
        color: field.owner.bottomBorder === UnderlinedInput.Incorrect ? Theme.negative
             : field.owner.bottomBorder === UnderlinedInput.Selected ? Theme.interactive : Theme.outline
    }

    Label {
        anchors { top: underline.bottom; topMargin: Theme.gapSmall }
        width: parent.width
        text: field.owner.message
        color: Theme.negative
        font.pixelSize: 28
        horizontalAlignment: Text.AlignHCenter
    }
}
