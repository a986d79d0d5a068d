import QtQuick
import Movra.Scene
import Movra.Slides
import Movra.Ui

/// A slide's text. Its tags show only while it is typed; its tools sit above it, so that it looks the same when played.
SlideTextView {
    id: panel

    objectName: "slideTextPanel"
    visible: false
    input: field
    deleteButton: remove
    dragHandle: handle
    fontSizeController: size

    DescriptionFontSizeController { id: size; increaseButton: larger; decreaseButton: smaller }
    // Far enough down for the tools to stay clear of the scene's header.
    DraggableWindow { dragEventObject: handle; offsetTop: 184 }
    ScalableWindow { dragEventObject: grip; minSize: Qt.size(288, 96); maxSize: Qt.size(1600, 900) }

    Card { anchors.fill: parent; border { width: field.activeFocus ? 3 : 0; color: Theme.interactive } }
    Toolbar {
        anchors { left: parent.left; bottom: parent.top; bottomMargin: 4 }
        implicitHeight: Theme.target + Theme.gapSmall
        visible: field.interactable

        OnDragObject {
            id: handle
            objectName: "slideTextHandle"
            width: Theme.target
            height: Theme.target
            Accessible.name: tip.text

            Icon { anchors.centerIn: parent; name: "drag_indicator"; color: Theme.muted }
            TooltipTrigger { id: tip; textId: TextId.MoveSlideText }
        }
        IconButton { id: smaller; objectName: "smallerSlideText"; icon: "remove"; tooltipId: TextId.SmallerText }
        IconButton { id: larger; objectName: "largerSlideText"; icon: "add"; tooltipId: TextId.LargerText }
        IconButton { id: remove; objectName: "deleteText"; icon: "delete_outline"; iconColor: Theme.negative; tooltipId: TextId.DeleteSlideText }
    }
    InputFieldBase {
        id: field

        objectName: "slideTextField"
        anchors { fill: parent; margins: 20; leftMargin: Theme.gapLarge; rightMargin: 4 }
        editor: edit
        Accessible.role: Accessible.EditableText
        Accessible.name: hint.text

        InputFieldRTLHander {}
        WindowsOnScreenKeyboard {}
        ScrollView {
            id: scroll
            anchors.fill: parent

            Item {
                width: parent.width
                height: Math.max(field.height, edit.activeFocus ? edit.implicitHeight : shown.implicitHeight)

                RichLabel { id: shown; width: parent.width; visible: !edit.activeFocus; markup: field.text; font: edit.font }
                Label { id: hint; width: parent.width; visible: edit.text === "" && edit.preeditText === ""; textId: TextId.TypeSlideText; color: Theme.muted; font: edit.font }
                TextEdit {
                    id: edit
                    anchors.fill: parent
                    opacity: activeFocus ? 1 : 0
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
                    font { family: Theme.fontFamily; pixelSize: size.fontSize }
                    onTextChanged: if (activeFocus) field.text = text
                    onCursorRectangleChanged: if (activeFocus) scroll.KeepVisible(cursorRectangle)
                    Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
                }
            }
        }
    }
    ResizeGrip { id: grip; objectName: "resizeText"; atLeft: false; visible: field.interactable }
}
