import QtQuick
import QtQuick.Layouts
import Movra.Catalog
import Movra.Ui

DownloadWindow {
    downloadSelected: available.downloadSelected
    downloadAll: available.downloadAll
    availableDownloadsView: available
    availableDownloadsToggle: availableTab
    queueToggle: queueTab

    DialogFrame {
        width: 1080
        height: 880
        icon: "get_app"
        titleId: TextId.Downloads

        SegmentBar {
            Layout.fillWidth: true

            Segment { id: availableTab; objectName: "availableTab"; icon: "cloud_download"; textId: TextId.AvailableDownloads }
            Segment { id: queueTab; objectName: "queueTab"; icon: "schedule"; textId: TextId.DownloadQueue }
        }
        AvailableDownloadsTab { id: available; visible: availableTab.isOn; Layout.fillWidth: true; Layout.fillHeight: true }
        DownloadQueueTab { visible: !availableTab.isOn; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
