import QtQuick
import Movra.Core
import Movra.Ui
import Movra.Content

/// The switch between working online and autonomous mode: on, off, or dimmed while the services cannot be reached.
IconToggle {
    objectName: "onlineModeToggle"
    icon: "cloud_off"
    iconOn: "cloud_done"
    opacity: switcher.dimmed ? 0.5 : 1
    tooltipId: switcher.dimmed ? TextId.OfflineNoConnection : TextId.OfflineGoOnline
    tooltipOnId: TextId.OnlineGoOffline

    OfflineModeSwitcher { id: switcher }
}
