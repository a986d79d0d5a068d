/*
 * Links the music and voice sliders to the local settings through a record. A slider move updates
 * the record first and then the settings, while a change in the settings updates the record and
 * moves the slider silently, which prevents a loop.
 */
#include "guidance/settings/VolumeView.h"

#include "core/settings/ILocalSettings.h"

namespace movra::guidance {

using core::ILocalSettings;

void VolumeView::Start()
{
    const auto data = std::make_shared<VolumeData>();
    data->SetEffectsVolume(_localSettings->GetUISoundVolume());
    data->SetVoiceoverVolume(_localSettings->GetTTSSoundVolume());
    data->SetMusicVolume(_localSettings->GetMusicSoundVolume());
    data->SetMasterVolume(_localSettings->GetMasterSoundVolume());
    data->SetEnableVoiceover(_localSettings->IsTTSEnabled());
    UpdateData(data);

    connect(_localSettings, &ILocalSettings::MusicSoundVolumeChanged, this, [this](float volume) {
        Data()->SetMusicVolume(volume);
        _musicVolume->SetValueWithoutNotify(volume);
    });
    connect(_localSettings, &ILocalSettings::TTSSoundVolumeChanged, this, [this](float volume) {
        Data()->SetVoiceoverVolume(volume);
        _voiceVolume->SetValueWithoutNotify(volume);
    });
}

void VolumeView::Init()
{
    // Stored volumes are shown before the sliders are connected, so opening the panel writes
    // nothing.
    _musicVolume->SetValueWithoutNotify(Data()->MusicVolume());
    _voiceVolume->SetValueWithoutNotify(Data()->VoiceoverVolume());
    connect(_musicVolume, &ui::Slider::ValueChanged, this, &VolumeView::OnMusicVolume);
    connect(_voiceVolume, &ui::Slider::ValueChanged, this, &VolumeView::OnVoiceVolume);
}

void VolumeView::OnMusicVolume(float volume)
{
    Data()->SetMusicVolume(volume);
    _localSettings->SetMusicSoundVolume(volume);
}

void VolumeView::OnVoiceVolume(float volume)
{
    Data()->SetVoiceoverVolume(volume);
    _localSettings->SetTTSSoundVolume(volume);

    const bool isAudible = volume > 0;
    // Speech is switched only when audibility flips, and not on while the master volume is 0. With
    // speech off, 0.4 switches it on if the master is 0.5 but not if it is 0; a volume of 0
    // switches it off either way.
    if (isAudible == Data()->EnableVoiceover() || (isAudible && _localSettings->GetMasterSoundVolume() == 0))
        return;
    Data()->SetEnableVoiceover(isAudible);
    _localSettings->SetTTSEnabled(isAudible);
}

} // namespace movra::guidance
