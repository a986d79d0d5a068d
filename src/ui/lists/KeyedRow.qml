import QtQuick
import Movra.Ui

/// A row of an `ItemList`: number, caption, the mark of the selection and an optional icon button.
MovraListItem {
    id: row

    required property var record
    required property ItemListBase owner
    readonly property bool selected: record.key === owner.selectedKey

    height: owner.rowHeight
    name: record.caption ?? ""
    number: record.number ?? 0

    ListItemTextButton {
        id: button
        anchors.fill: parent
        list: row.owner
        buttonId: row.record.key ?? -1

        Accessible.role: Accessible.ListItem
        Accessible.name: row.name

        ControlFace { control: button; radius: 12; insetFocus: true; restColor: row.selected ? Theme.interactiveSoft : "transparent" }
        Rectangle {
            objectName: "Pointer"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            visible: row.selected
            width: 6
            height: 32
            radius: 3
            color: Theme.interactive
        }
        Caption {
            anchors { left: parent.left; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            width: 56
            text: row.number
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            id: label
            anchors { fill: parent; leftMargin: 68; rightMargin: link.visible ? link.width : Theme.gapSmall }
            text: row.name
            color: row.selected ? Theme.interactiveStrong : Theme.ink
        }
        TooltipTrigger { message: label.truncated ? row.name : "" }
    }
    ListItemIconButton {
        id: link
        objectName: "rowIconButton"
        anchors.right: parent.right
        width: Theme.target
        height: parent.height
        visible: row.record.hasIconButton ?? false
        interactable: row.owner.additionalButtonIsInteractive
        opacity: usable ? 1 : Theme.disabledOpacity
        list: row.owner
        buttonId: row.record.key ?? -1

        Accessible.role: Accessible.Button
        Accessible.name: tip.text

        ControlFace { control: link; radius: 12; insetFocus: true }
        Icon { anchors.centerIn: parent; name: row.owner.additionalIcon; size: 28; color: Theme.interactive }
        TooltipTrigger { id: tip; textId: row.owner.additionalTooltipId }
    }
}
