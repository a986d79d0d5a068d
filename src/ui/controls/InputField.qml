import QtQuick
import Movra.Ui

/// One line of editable text, with an optional name, icon, placeholder and error row.
FieldFrame {
    id: field

    property string icon
    property bool password: false
    property alias horizontalAlignment: input.horizontalAlignment
    property alias font: input.font
    property alias validator: input.validator
    property alias inputMethodHints: input.inputMethodHints
    /// Room kept free at the end of the box for a button.
    property real trailingSpace: 0

    editor: input

    Icon {
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: field.box.verticalCenter }
        name: field.icon
        color: Theme.muted
    }
    Label {
        anchors.fill: input
        visible: input.text === "" && input.preeditText === ""
        text: field.placeholder
        color: Theme.muted
        font: input.font
        horizontalAlignment: input.horizontalAlignment
    }
    TextInput {
        id: input
        anchors { fill: field.box; leftMargin: field.icon ? 60 : 20; rightMargin: Math.max(20, field.trailingSpace) }
        focus: true
        enabled: field.usable
        activeFocusOnTab: true
        selectByMouse: true
        clip: contentWidth > width
        text: field.text
        maximumLength: field.characterLimit || 32767
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        color: Theme.ink
        selectionColor: Theme.interactive
        selectedTextColor: Theme.inverse
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        onTextChanged: field.text = text
        onAccepted: field.Submit()
    }
}
