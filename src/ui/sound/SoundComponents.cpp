/*
 * Plays the hover and click sounds of controls and links the stored master volume to a slider and
 * a pair of images. The volume components share one path: Start hands the settings to the override
 * of SettingsReady, at once or after OnInit.
 */
#include "ui/sound/SoundComponents.h"

#include "core/settings/ILocalSettings.h"
#include "core/sound/SoundBank.h"
#include "core/sound/SoundSystem.h"
#include "ui/controls/Button.h"
#include "ui/controls/Toggle.h"

namespace movra::ui {

using core::ILocalSettings;

namespace {

/// A sound that still plays is not started again: a burst of them would take the emitter of the speech.
void PlayOnce(const QString& name)
{
    static QHash<QString, core::SoundHandle> lastPlayed;
    core::ISoundSystem& sounds = core::SoundSystem::Instance();
    // The handles are kept by name, so a sound holds back only itself and two different sounds may
    // overlap. The first request for a name looks up a default handle.
    if (core::SoundSystem::IsInitialized() && !sounds.IsValid(lastPlayed[name]))
        lastPlayed[name] = sounds.Play(core::SoundBank::Interface().FindByName(name));
}

} // namespace

void SelectableSound::Awake()
{
    connect(&Own(), &Selectable::StateChanged, this, [this] {
        // The exchange stores the new hover state and yields the old one, so a state change while
        // the pointer stays inside makes no sound.
        if (!std::exchange(_isHovered, Own().IsHovered()) && _isHovered)
            PlayOnce(_hoverSound);
    });
    const auto playClick = [this] { PlayOnce(_clickSound); };
    if (const auto* button = qobject_cast<Button*>(Item()))
        connect(button, &Button::Clicked, this, playClick);
    if (const auto* toggle = qobject_cast<Toggle*>(Item()))
        connect(toggle, &Toggle::toggled, this, playClick);
}

void SettingsComponent::Start()
{
    // Waiting for OnInit alone would miss settings that were initialised before this component
    // started.
    if (_localSettings->IsInit())
        SettingsReady(*_localSettings);
    else
        connect(
            _localSettings, &ILocalSettings::OnInit, this, [this] { SettingsReady(*_localSettings); },
            Qt::SingleShotConnection);
}

void MasterVolumeView::SettingsReady(ILocalSettings& settings)
{
    // The stored value goes in before the slider is connected to the setter, so filling the slider
    // does not write to the settings.
    _volumeSlider->SetValueWithoutNotify(settings.GetMasterSoundVolume());
    connect(&settings, &ILocalSettings::MasterSoundVolumeChanged, _volumeSlider, &Slider::SetValueWithoutNotify);
    connect(_volumeSlider, &Slider::ValueChanged, &settings, &ILocalSettings::SetMasterSoundVolume);
}

void MasterVolumeStartImageView::SettingsReady(ILocalSettings& settings)
{
    const bool isAudible = settings.GetMasterSoundVolume() > 0;
    _on->setVisible(isAudible);
    _off->setVisible(!isAudible);
}

} // namespace movra::ui
