import QtQuick
import Movra.Ui
import Movra.Classroom

ConnectedUserItemBase {
    id: item

    required property var record
    property int number

    implicitHeight: Theme.target
    showDisconnect: selection
    disconnectButton: cross
    Accessible.role: Accessible.ListItem
    Accessible.name: record.name

    SelectableUiItem { id: selection }
    ControlFace { control: item; restColor: cross.visible ? Theme.interactiveSoft : Theme.page; insetFocus: true }

    Caption {
        id: place

        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 56
        text: item.number
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        anchors { left: place.right; right: parent.right; rightMargin: cross.visible ? cross.width : Theme.gap; verticalCenter: parent.verticalCenter }
        text: item.record.name
        maximumLineCount: 1
    }
    IconButton {
        id: cross

        objectName: "disconnectDevice"
        anchors.right: parent.right
        visible: false
        icon: "close"
        iconColor: Theme.negative
        tooltipId: TextId.DisconnectDevice
    }
}
