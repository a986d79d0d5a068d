import QtQuick
import Movra.Exercises
import Movra.Guidance
import Movra.Ui

/// Apart from its link a toast takes no clicks: it must not get in the way of what it covers.
ToastBase {
    id: toast

    implicitWidth: 560
    implicitHeight: Math.max(88, lines.height + 2 * Theme.gapLarge)
    holdSeconds: 3.5
    content: body

    Item {
        objectName: "toast"
        width: parent.width
        height: parent.height
        y: -Theme.gap * (1 - toast.presence)
        visible: toast.animatorState !== "Idle"
        opacity: toast.presence
        Accessible.role: Accessible.AlertMessage
        Accessible.name: toast.header

        Shadow { anchors.fill: parent; radius: face.radius; blur: 28; offset: 8; color: Qt.alpha(Theme.ink, 0.22) }
        Rectangle { id: face; anchors.fill: parent; radius: 20; color: Theme.card; border { width: 2; color: Theme.interactive } }
        Icon {
            id: icon

            anchors { left: parent.left; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            name: "notifications_active"
            color: Theme.interactive
        }
        Column {
            id: lines

            anchors { left: icon.right; right: parent.right; margins: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            spacing: Theme.gapSmall

            Label { width: parent.width; text: toast.header; wrapMode: Text.Wrap; font.weight: Font.DemiBold }
            HyperText { id: body; objectName: "toastContent"; width: parent.width }
        }
    }
}
