import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Guidance
import Movra.Ui

NotificationView {
    id: entry

    objectName: "notification"
    width: parent?.width ?? 0
    implicitHeight: column.implicitHeight + Theme.gapSmall + Theme.gapLarge
    content: body
    progressBar: bar
    buttonsContent: buttons
    close: closeButton
    pause: pauseButton
    action: actionButton

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.page }
    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall; leftMargin: Theme.gapLarge }
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gapSmall

            Label { text: entry.header; wrapMode: Text.Wrap; font.weight: Font.DemiBold; Layout.fillWidth: true }
            Caption { objectName: "date"; text: entry.date }
            IconButton { id: pauseButton; objectName: "pause"; icon: "pause"; iconSize: 28; tooltipId: TextId.PauseNotification }
            IconButton {
                id: closeButton

                objectName: "dismiss"
                icon: "close"
                iconSize: 28
                iconColor: Theme.muted
                tooltipId: TextId.DismissNotification
            }
        }
        HyperText { id: body; visible: entry.hasContent; color: Theme.muted; Layout.fillWidth: true; Layout.rightMargin: Theme.gap }
        RowLayout {
            visible: entry.hasProgress
            spacing: Theme.gap
            Layout.rightMargin: Theme.gap

            Caption { visible: text !== ""; text: entry.progressBarLeftText }
            ProgressBar { id: bar; Layout.fillWidth: true }
            Caption { visible: text !== ""; text: entry.progressBarRightText }
        }
        Flow { id: buttons; visible: entry.hasButtons; spacing: Theme.gapSmall; Layout.fillWidth: true }
        NotificationButton { id: actionButton; kind: Button.Main; Layout.topMargin: Theme.gapSmall }
    }
}
