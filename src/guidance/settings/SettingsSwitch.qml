import QtQuick
import Movra.Guidance
import Movra.Ui

/// A setting that is on or off.
SettingsRow {
    id: row

    readonly property alias toggle: toggle
    property alias toggleName: toggle.objectName

    Switch { id: toggle; Accessible.name: row.text }
}
