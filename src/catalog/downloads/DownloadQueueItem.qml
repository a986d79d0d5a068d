import QtQuick
import Movra.Ui

/// A course that waits in the queue, with a button that cancels it.
Rectangle {
    id: item

    property alias label: name.text

    signal cancelled

    implicitHeight: 72
    radius: Theme.radius
    color: Theme.page

    Icon { id: mark; anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter } name: "schedule"; color: Theme.muted }
    Label { id: name; anchors { left: mark.right; right: cancel.left; margins: Theme.gap; verticalCenter: parent.verticalCenter } }
    IconButton {
        id: cancel

        objectName: "cancelDownload"
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        icon: "close"
        iconColor: Theme.muted
        tooltipId: TextId.Cancel
        onClicked: item.cancelled()
    }
}
