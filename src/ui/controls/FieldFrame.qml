import QtQuick
import Movra.Core
import Movra.Ui

/// What single-line and multi-line fields share: the name above, the box, and the error row below.
InputFieldBase {
    id: field

    property alias labelId: name.textId
    property alias label: name.text
    property int placeholderId: -1
    property string placeholder: placeholderId >= 0 ? Texts.get(placeholderId) : ""
    property real boxHeight: Theme.target
    readonly property alias box: box
    readonly property alias error: error
    readonly property real nameSpace: label ? 36 : 0
    readonly property real errorSpace: error.shown && error.message ? message.implicitHeight + Theme.gapSmall : 0

    implicitWidth: 480
    implicitHeight: nameSpace + boxHeight + errorSpace
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.EditableText
    Accessible.name: label || placeholder

    Caption { id: name; width: parent.width; height: 28; font.weight: Font.Medium }
    Rectangle {
        id: box
        y: field.nameSpace
        width: parent.width
        height: field.height - field.nameSpace - field.errorSpace
        radius: Theme.radius
        color: error.shown ? Qt.tint(Theme.card, Qt.alpha(error.color, 0.07)) : Theme.card
        border.width: field.activeFocus ? 3 : 2
        border.color: error.shown ? error.color : field.activeFocus ? field.selectedColor
                    : field.hovered ? Theme.outline : Theme.border
    }
    Caption {
        id: message
        anchors { top: box.bottom; topMargin: Theme.gapSmall }
        width: parent.width
        visible: error.shown
        text: error.message
        color: Theme.negative
        wrapMode: Text.Wrap
    }
    InputFieldError { id: error }
    InputFieldColor {}
    InputFieldRTLHander {}
    WindowsOnScreenKeyboard {}
}
