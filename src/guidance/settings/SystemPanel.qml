import QtQuick
import QtQuick.Layouts
import Movra.Guidance
import Movra.Scene
import Movra.Ui

/// The look of `SystemView`.
SystemView {
    id: view

    implicitHeight: rows.implicitHeight
    Layout.fillWidth: true
    language: languages
    applyLangButton: apply
    fpsToggle: fps.toggle
    consoleHotKeys: hotKeys.toggle
    openConsole: consoleButton
    viewportSettings: viewport

    ColumnLayout {
        id: rows

        width: parent.width
        spacing: Theme.gap

        SettingsRow {
            textId: TextId.InterfaceLanguage

            Button { id: apply; objectName: "applyLanguage"; visible: false; kind: Button.Main; text: view.applyLabel }
            Dropdown { id: languages; objectName: "languages"; icon: "translate" }
        }
        SettingsRow {
            id: viewport

            visible: false
            textId: TextId.ModelBackground
            hintId: backgrounds.available ? -1 : TextId.CourseHasLocation

            BackgroundPicker { id: backgrounds; raised: false; enabled: available; opacity: available ? 1 : Theme.disabledOpacity }
        }
        SettingsSwitch {
            id: fps

            toggleName: "showFps"
            textId: TextId.ShowFrameRate
            hintId: TextId.ShowFrameRateHint
            disabledReasonId: TextId.FrameRateNeedsDeveloperMode
        }
        SettingsSwitch { id: hotKeys; toggleName: "consoleHotKeys"; textId: TextId.ConsoleHotKeys; hintId: TextId.ConsoleHotKeysHint }
        SettingsRow {
            textId: TextId.LogConsole
            hintId: TextId.LogConsoleHint

            Button { id: consoleButton; objectName: "openConsole"; icon: "code"; textId: TextId.OpenConsole }
        }
    }
}
