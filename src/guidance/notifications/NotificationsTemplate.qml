import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Guidance
import Movra.Ui

/// The panel and the toast hang below the global bar.
Notifications {
    id: notifications

    anchors { fill: parent; margins: Theme.gapLarge; topMargin: 120 }
    z: 190
    close: closeButton
    content: panel
    notificationsContent: entries
    popup: toast

    Card {
        id: panel

        objectName: "notificationsPanel"
        anchors.right: parent.right
        visible: notifications.showed
        width: 640
        height: Math.min(parent.height, list.y + (empty.visible ? 280 : entries.height) + Theme.gapLarge)
        radius: 24
        elevation: 3

        Heading {
            anchors { left: parent.left; leftMargin: Theme.padding; verticalCenter: closeButton.verticalCenter }
            textId: TextId.NotificationsTitle
        }
        IconButton {
            id: closeButton

            objectName: "closeNotifications"
            anchors { right: parent.right; top: parent.top; margins: Theme.gap; rightMargin: Theme.padding }
            icon: "close"
            iconColor: Theme.muted
            tooltipId: TextId.Close
        }
        ScrollView {
            id: list

            anchors { fill: parent; margins: Theme.gapLarge; topMargin: 96; rightMargin: 4 }

            Column { id: entries; width: parent.width; spacing: Theme.gap }
        }
        EmptyState {
            id: empty

            anchors { centerIn: parent; verticalCenterOffset: Theme.gapLarge }
            visible: entries.children.length === 0
            icon: "notifications_none"
            textId: TextId.NoNotifications
        }
    }
    Toast { id: toast; anchors { right: parent.right; rightMargin: notifications.showed ? panel.width + Theme.gap : 0 } }
}
