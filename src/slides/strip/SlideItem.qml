import QtQuick
import Movra.Slides
import Movra.Ui

SlideItemView {
    id: item

    objectName: "slide" + number
    width: 3 * Theme.target + 16
    height: parent?.height ?? 0
    toggle: face
    moveLeft: left
    moveRight: right
    remove: remove

    Toggle {
        id: face

        anchors.fill: parent
        Accessible.role: Accessible.ListItem
        Accessible.name: item.number + " " + label.text

        ControlFace { control: face; radius: 12; restColor: face.isOn ? Theme.interactiveSoft : Theme.page; insetFocus: true }
        Rectangle { objectName: "Pointer"; anchors.fill: parent; radius: 12; color: "transparent"; border { width: 2; color: Theme.interactive } }
        Label {
            id: numeral
            anchors { left: parent.left; top: parent.top; leftMargin: 12; topMargin: 8 }
            text: item.number
            color: label.color
            font { pixelSize: Theme.fontSmall; weight: Font.Bold }
        }
        Label {
            id: label
            objectName: "Label colored"
            anchors { left: numeral.right; right: parent.right; top: numeral.top; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
            text: item.title.trim()
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
            maximumLineCount: remove.visible ? 2 : 4
            elide: Text.ElideRight
        }
        Icon {
            objectName: "Icon colored"
            anchors { centerIn: parent; verticalCenterOffset: remove.visible ? -26 : 0 }
            visible: label.text === ""
            name: "view_in_ar"
            size: 40
            opacity: 0.45
        }
        SelectableSound {}
    }
    IconButton {
        id: left
        objectName: "moveSlideLeft"
        anchors { right: remove.left; bottom: remove.bottom }
        icon: "arrow_back"
        iconSize: 28
        directional: true
        tooltipId: TextId.MoveSlideBack
    }
    IconButton {
        id: remove
        objectName: "deleteSlide"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        icon: "delete_outline"
        iconSize: 28
        iconColor: Theme.negative
        tooltipId: TextId.DeleteSlide
    }
    IconButton {
        id: right
        objectName: "moveSlideRight"
        anchors { left: remove.right; bottom: remove.bottom }
        icon: "arrow_forward"
        iconSize: 28
        directional: true
        tooltipId: TextId.MoveSlideForward
    }
}
