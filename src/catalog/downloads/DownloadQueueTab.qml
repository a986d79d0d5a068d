import QtQuick
import QtQuick.Layouts
import Movra.Catalog
import Movra.Ui

DownloadsView {
    id: view

    pauseResumeToggle: pause
    stopAll: stop

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Rectangle {
            id: current

            objectName: "currentDownload"
            visible: view.currentCourseName !== ""
            implicitHeight: 120
            radius: Theme.radius
            color: Theme.interactiveSoft
            Layout.fillWidth: true

            Spinner { id: spinner; anchors { left: parent.left; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter } width: 48; height: 48; visible: !view.isWaiting }
            Icon { anchors.centerIn: spinner; visible: view.isWaiting; name: "cloud_off"; color: Theme.muted }
            Column {
                anchors { left: spinner.right; right: parent.right; margins: Theme.gapLarge; verticalCenter: parent.verticalCenter }
                spacing: Theme.gap

                Label { width: parent.width; text: view.currentCourseName; font.weight: Font.DemiBold }
                ProgressBar { width: parent.width; visible: !view.isWaiting; value: view.progress }
                Label {
                    objectName: "waitingForConnection"
                    width: parent.width
                    visible: view.isWaiting
                    textId: TextId.WaitingForConnection
                    color: Theme.muted
                }
            }
        }
        ScrollList {
            id: list

            spacing: Theme.gapSmall
            model: view.items
            Layout.fillWidth: true
            Layout.fillHeight: true

            delegate: DownloadQueueItem {
                required property var record

                width: list.rowWidth
                label: record.name
                onCancelled: view.Cancel(record.id)
            }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignRight

            Chip { id: pause; objectName: "pauseDownloads"; icon: isOn ? "play_arrow" : "pause"; textId: view.toggleTextId }
            Button { id: stop; objectName: "stopDownloads"; icon: "stop"; textId: TextId.StopDownloads }
        }
    }
    EmptyState {
        anchors { centerIn: parent; verticalCenterOffset: -40 }
        width: 640
        visible: !current.visible && view.items.count === 0
        icon: "done_all"
        textId: TextId.QueueIsEmpty
    }
}
