import QtQuick
import Movra.Guidance
import Movra.Ui

/// A setting that is on or off.
SettingsRow {
    id: row

    readonly property alias toggle: toggle
    property alias toggleName: toggle.objectName
    /// Why the switch is greyed out, while it is.
    property int disabledReasonId: -1

    Switch {
        id: toggle

        Accessible.name: row.text
        TooltipTrigger { enabled: !toggle.usable; textId: row.disabledReasonId }
    }
}
