import QtQuick
import Movra.Ui

/// Several lines of editable text that scroll. With a `characterLimit` it counts the characters.
FieldFrame {
    id: field

    property alias font: edit.font

    boxHeight: 200
    editor: edit

    ScrollView {
        id: scroll
        anchors { fill: field.box; margins: 16; leftMargin: 20; rightMargin: 4; bottomMargin: count.visible ? 36 : 16 }

        TextEdit {
            id: edit
            width: parent.width
            focus: true
            enabled: field.usable
            activeFocusOnTab: true
            selectByMouse: true
            text: field.text
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.ink
            selectionColor: Theme.interactive
            selectedTextColor: Theme.inverse
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            horizontalAlignment: TextEdit.AlignLeft
            onTextChanged: field.text = text
            onCursorRectangleChanged: if (activeFocus) scroll.KeepVisible(cursorRectangle)
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)

            Paragraph {
                width: parent.width
                visible: edit.text === "" && edit.preeditText === ""
                text: field.placeholder
                color: Theme.muted
                font: edit.font
                lineHeight: 1
            }
        }
    }
    Caption {
        id: count
        anchors { right: field.box.right; bottom: field.box.bottom; margins: 16; bottomMargin: 8 }
        visible: field.characterLimit > 0
        text: "\u200e" + counter.charsCurrent + " / " + counter.charsMax
    }
    InputFieldCharCounter { id: counter; inputField: field }
    InputFieldScrollBugFix { scrollbar: scroll.scrollbar }
}
