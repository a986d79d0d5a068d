import QtQuick
import Movra.Ui

/// Shows the chosen one of `options` and opens the list of them on a click.
DropdownSelectable {
    id: control

    property string icon
    readonly property alias list: list
    property alias listWidth: list.listWidth
    property alias maximumListHeight: list.maximumHeight

    implicitWidth: 360
    implicitHeight: Theme.target
    popup: list
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.ComboBox
    Accessible.name: caption

    RoundedImage {
        anchors.fill: parent
        radius: Theme.radius
        color: control.hovered && !control.open && !control.pressed ? Theme.hover : control.color
        borderWidth: 2
        borderColor: control.open ? Theme.interactive : Theme.border
    }
    FocusRing { control: control }
    Icon {
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        name: control.icon
        color: Theme.muted
    }
    Label {
        anchors { fill: parent; leftMargin: control.icon ? 60 : 20; rightMargin: 56 }
        text: control.caption
    }
    Icon {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        name: control.open ? "expand_less" : "expand_more"
        color: Theme.muted
    }
    DropdownFlexEdges {
        closed: [Theme.radius, Theme.radius, Theme.radius, Theme.radius]
        opened: [Theme.radius, Theme.radius, 10, 10]
    }
    Popup {
        id: list
        anchorItem: control

        Repeater {
            model: control.open ? control.options : []

            ListRow {
                required property int index
                required property string modelData

                width: list.rows.width
                text: modelData
                onClicked: control.Choose(index)
            }
        }
    }
}
