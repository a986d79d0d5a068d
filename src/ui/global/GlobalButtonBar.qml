import QtQuick
import Movra.Core
import Movra.Ui

/// Back, repair, volume, the items put into it, and close.
GlobalButtonsView {
    default property alias extraItems: extras.data

    implicitWidth: bar.implicitWidth
    implicitHeight: bar.implicitHeight
    close: closeButton
    back: backButton

    Toolbar {
        id: bar

        GlobalButton { id: backButton; objectName: "globalBack"; icon: "arrow_back"; directional: true; tooltipId: TextId.PreviousCourse }
        IconButton {
            objectName: "repairTexts"
            icon: "build"
            iconColor: Theme.negative
            tooltip: "Recover translation files"

            BooksReloaderButton {}
        }
        VolumeButton { id: volumeButton }
        Row { id: extras; spacing: 4 }
        GlobalButton { id: closeButton; objectName: "globalClose"; icon: "close"; tooltipId: TextId.Close }
    }

    GlobalButtonsHover { globalButtons: [backButton.hover, volumeButton.hover, closeButton.hover] }
}
