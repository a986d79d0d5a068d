import QtQuick
import QtQuick.Layouts
import Movra.Guidance
import Movra.Ui

/// The look of `DisplayView`.
DisplayView {
    implicitHeight: rows.implicitHeight
    Layout.fillWidth: true
    resolution: resolutions
    graphicQuality: qualities
    dynamicResolutionToggle: dynamic.toggle

    ColumnLayout {
        id: rows

        width: parent.width
        spacing: Theme.gap

        SettingsRow {
            textId: TextId.ScreenResolution

            Dropdown { id: resolutions; objectName: "resolution" }
        }
        SettingsRow {
            textId: TextId.GraphicsQuality

            Dropdown { id: qualities; objectName: "quality" }
        }
        SettingsSwitch { id: dynamic; toggleName: "dynamicResolution"; textId: TextId.DynamicResolution; hintId: TextId.DynamicResolutionHint }
    }
}
