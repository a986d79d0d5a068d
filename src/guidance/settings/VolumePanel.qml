import QtQuick
import QtQuick.Layouts
import Movra.Guidance
import Movra.Ui

/// The look of `VolumeView`, below the master volume.
VolumeView {
    implicitHeight: rows.implicitHeight
    Layout.fillWidth: true
    musicVolume: music
    voiceVolume: voice

    MasterVolumeView { volumeSlider: master }

    ColumnLayout {
        id: rows

        width: parent.width
        spacing: Theme.gap

        SettingsRow {
            id: masterRow

            textId: TextId.OverallVolume

            Slider { id: master; objectName: "overallVolume"; width: 360; Accessible.name: masterRow.text }
        }
        SettingsRow {
            id: musicRow

            textId: TextId.MusicVolume

            Slider { id: music; objectName: "musicVolume"; width: 360; Accessible.name: musicRow.text }
        }
        SettingsRow {
            id: voiceRow

            textId: TextId.VoiceVolume
            hintId: TextId.VoiceVolumeHint

            Slider { id: voice; objectName: "voiceVolume"; width: 360; Accessible.name: voiceRow.text }
        }
    }
}
