import QtQuick
import QtQuick.Layouts
import Movra.Core
import Movra.Guidance

ApplicationUpdateSettingsView {
    implicitHeight: row.implicitHeight
    Layout.fillWidth: true
    testVersionsToggle: row.toggle

    SettingsSwitch {
        id: row

        width: parent.width
        toggleName: "testVersions"
        textId: TextId.OfferTestVersions
        hintId: TextId.OfferTestVersionsHint
    }
}
