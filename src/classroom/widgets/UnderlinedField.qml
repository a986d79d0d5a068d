import QtQuick
import Movra.Ui
import Movra.Classroom

/// The editor, underline and error line of an `UnderlinedInput`.
InputFieldBase {
    id: field

    required property UnderlinedInput owner
    readonly property alias input: input
    /// The owner keeps room for one line of error below the field; a longer reason needs this much more.
    readonly property real messageOverflow: Math.max(0, error.height - (room - underline.height - Theme.gapSmall))
    readonly property int room: 48

    width: owner.width
    height: owner.height - room - messageOverflow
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
        id: error

        anchors { top: underline.bottom; topMargin: Theme.gapSmall }
        width: parent.width
        text: field.owner.message
        color: Theme.negative
        font.pixelSize: 28
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
