#pragma once

#include "guidance/settings/SettingsRecords.h"
#include "ui/controls/Slider.h"
#include "ui/windows/View.h"

namespace movra::core {
class ILocalSettings;
}

namespace movra::guidance {

/// The settings panel for the volumes of music and voice. A voice volume of 0 switches speech off.
class VolumeView : public ui::View<VolumeData>
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::Slider* musicVolume MEMBER _musicVolume)
    Q_PROPERTY(movra::ui::Slider* voiceVolume MEMBER _voiceVolume)

public:
    void Inject(core::ILocalSettings& localSettings) { _localSettings = &localSettings; }

private:
    void Start() override;
    void Init() override;
    void OnMusicVolume(float volume);
    void OnVoiceVolume(float volume);

    core::ILocalSettings* _localSettings = nullptr;
    ui::Slider* _musicVolume = nullptr;
    ui::Slider* _voiceVolume = nullptr;
};

} // namespace movra::guidance
