import QtQuick
import Movra.Core
import Movra.Guidance
import Movra.Ui

/// The bell that opens the notifications panel.
IconToggle {
    id: bell

    objectName: "notificationsToggle"
    icon: link.hasEntries ? "notifications" : "notifications_none"
    tooltipId: TextId.NotificationsTitle

    Rectangle {
        objectName: "newNotificationIcon"
        anchors { right: parent.right; top: parent.top; margins: 11 }
        visible: link.hasEntries
        width: 20
        height: 20
        radius: 10
        color: Theme.negative
        border { width: 3; color: Theme.card }
    }
    NotificationToggle { id: link }
    OutsideClickToggle { toggle: bell; toggleOffOnly: true }
}
