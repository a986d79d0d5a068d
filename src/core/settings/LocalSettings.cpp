/*
 * Reads and writes the user's settings in two stores, config variables saved to the user's config
 * file and integer preferences, and tells listeners through signals. Init fills the cached fields,
 * applies resolution and quality, and emits the starting state before OnInit. Changes of
 * resolution and quality reach the display through coroutines that wait for the end of the frame.
 * Volumes, result path and email are not cached: their getters read the config variable each time.
 */
#include "core/settings/LocalSettings.h"

#include "core/config/AppData.h"
#include "core/files/DirectoryPath.h"
#include "core/log/Log.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "core/sound/SoundSystem.h"
#include "platform/runtime/Async.h"
#include "platform/system/IDevice.h"
#include "platform/system/IDisplay.h"
#include "platform/system/IPreferences.h"
#include "platform/system/SystemPaths.h"

namespace movra::core {

namespace {

constexpr auto APP_RESOLUTION_SETTING_KEY = "APP_SETTINGS_RESOLUTION";
constexpr auto APP_QUALITY_SETTING_KEY = "APP_SETTINGS_QUALITY";
constexpr auto BETA_FEATURES_SETTINGS_KEY = "PARTICIPATE_IN_TESTING";
constexpr Resolution DEFAULT_RESOLUTION{1280, 720};
constexpr int TARGET_FRAME_RATE = 60;

// Flags are kept as text, and whatever is not exactly "1", an empty value included, counts as off.
bool IsOn(const ConfigVar& flag)
{
    return flag.Value() == QLatin1String("1");
}

QString FlagText(bool value)
{
    return value ? "1" : "0";
}

// Needs a count of at least 1, since std::clamp requires an upper bound that is not below the
// lower one. With 4 entries, 7 becomes 3 and -2 becomes 0. InitResolution and ChangeResolution
// return before the call when their list is empty.
int ClampIndex(int index, qsizetype count)
{
    return std::clamp(index, 0, int(count) - 1);
}

} // namespace

ConfigVar LocalSettings::ResultReceiverEmail("email.result", "", ConfigVar::Flags::Save,
                                             "Provides email to send on PDF file with exam results");

LocalSettings::LocalSettings(IDirectoryPath& directoryPath, DynamicResolutionSettings& dynamicResolutionSettings,
                             IPreferences& preferences, IDisplay& display, IDevice& device)
    : _directoryPath(directoryPath),
      _dynamicResolutionSettings(dynamicResolutionSettings),
      _preferences(preferences),
      _display(display),
      _device(device)
{}

void LocalSettings::Init()
{
    _isInteractive = IsOn(AppData::InteractiveAnimationsMode);
    _fpsDisplayEnabled = IsOn(AppData::FPSDisplayEnabled);
    // Emitted even when the value equals the default, so that listeners connected before Init get
    // the starting state.
    emit FPSDisplayEnabledChanged(_fpsDisplayEnabled);
    InitResolution();
    // Goes through the setter, so the stored index is clamped, applied to the display and written
    // back at the end of the frame.
    SetQualitySettings(_preferences.GetInt(APP_QUALITY_SETTING_KEY));
    InitResultPath();
    _betaFeaturesEnabled = _preferences.GetInt(BETA_FEATURES_SETTINGS_KEY) == 1;
    emit BetaFeaturesEnabledChanged(_betaFeaturesEnabled);
    _display.SetTargetFrameRate(TARGET_FRAME_RATE);
    emit DynamicResolutionEnabledChanged(IsDynamicResolutionEnabled());
    // Set before OnInit is emitted, so its slots already see the cached flags in use.
    _isInit = true;
    emit OnInit();
}

void LocalSettings::InitResolution()
{
    _resolutions = ResolutionsGenerator::GetResolutions(_display, _preferences);
    if (_resolutions.isEmpty()) {
        // With no entry to choose, the current index stays as it was and ResolutionChanged is not
        // emitted.
        Log::Print("Empty resolutions list!");
        return;
    }
    // Runs while no choice is stored yet. indexOf gives -1 if 1280x720 is not listed, as on a
    // 16:10 display, where a height of 720 makes a width of 1152; max turns that into the first
    // entry.
    if (!_preferences.HasKey(APP_RESOLUTION_SETTING_KEY))
        StorePreference(APP_RESOLUTION_SETTING_KEY, std::max(0, int(_resolutions.indexOf(DEFAULT_RESOLUTION))));
    // A stored index that this display lacks stays stored, for when the larger display is back.
    ApplyResolution(ClampIndex(_preferences.GetInt(APP_RESOLUTION_SETTING_KEY), _resolutions.size()));
}

void LocalSettings::InitResultPath()
{
    QString path = GetResultPath();
    // A path that is already stored is only announced, not saved again.
    if (!path.isEmpty()) {
        emit ResultPathChanged(path);
        return;
    }
    if (_device.IsMobile())
        path = _directoryPath.Data();
    else
        path = _device.Kind() == PlatformKind::Linux ? "~/Desktop/" : SystemPaths::Desktop();
    // The setter both saves the default and emits the signal, just as for a path that the user
    // picks.
    SetResultPath(path);
}

bool LocalSettings::IsInteractive() const
{
    // Before Init the field holds only its default, so the config variable answers instead.
    return _isInit ? _isInteractive : IsOn(AppData::InteractiveAnimationsMode);
}

void LocalSettings::SetInteractive(bool value)
{
    // Set ahead of the signal, so that after Init a slot calling IsInteractive gets the new value.
    _isInteractive = value;
    emit InteractiveChanged(value);
    StoreChanged(AppData::InteractiveAnimationsMode, FlagText(value));
}

bool LocalSettings::IsFPSDisplayEnabled() const
{
    return _isInit ? _fpsDisplayEnabled : IsOn(AppData::FPSDisplayEnabled);
}

void LocalSettings::EnableFPSDisplay(bool value)
{
    _fpsDisplayEnabled = value;
    emit FPSDisplayEnabledChanged(value);
    StoreChanged(AppData::FPSDisplayEnabled, FlagText(value));
}

void LocalSettings::ChangeResolution(int index)
{
    if (_resolutions.isEmpty())
        return;
    // Here the clamped index is what gets stored: 9 in a list of three is kept as 2.
    // InitResolution clamps only what it applies.
    index = ClampIndex(index, _resolutions.size());
    StorePreference(APP_RESOLUTION_SETTING_KEY, index);
    ApplyResolution(index);
}

void LocalSettings::ApplyResolution(int index)
{
    _currentResolutionIndex = index;
    Spawn(this, SetScreenAtEndOfFrame(_resolutions[index]));
    emit ResolutionChanged(index);
}

Task<> LocalSettings::SetScreenAtEndOfFrame(Resolution resolution)
{
    co_await EndOfFrame();
    _display.SetResolution({resolution.width, resolution.height});
    Log::Print(QString("%1x%2 resolution was set").arg(resolution.width).arg(resolution.height));
}

QStringList LocalSettings::GetQualitySettings() const
{
    return IDisplay::QualityNames();
}

void LocalSettings::SetQualitySettings(int index)
{
    // The getter returns the new index at once, while the display, the preference and the signal
    // follow at the end of the frame.
    _currentQualityIndex = ClampIndex(index, GetQualitySettings().size());
    Spawn(this, SetQualityAtEndOfFrame(_currentQualityIndex));
}

Task<> LocalSettings::SetQualityAtEndOfFrame(int index)
{
    co_await EndOfFrame();
    _display.SetQualityLevel(index);
    StorePreference(APP_QUALITY_SETTING_KEY, index);
    emit QualitySettingsChanged(index);
}

QString LocalSettings::GetResultPath() const
{
    return DirectoryPath::ResultPath.Value();
}

void LocalSettings::SetResultPath(const QString& path)
{
    StoreChanged(DirectoryPath::ResultPath, path);
    emit ResultPathChanged(path);
}

QString LocalSettings::GetResultEmail() const
{
    return ResultReceiverEmail.Value();
}

void LocalSettings::SetResultEmail(const QString& email)
{
    StoreChanged(ResultReceiverEmail, email);
    emit ResultEmailChanged(email);
}

float LocalSettings::GetMasterSoundVolume() const
{
    return SoundSystem::soundMasterVol.FloatValue();
}

void LocalSettings::SetMasterSoundVolume(float volume)
{
    // QString::number writes a dot as decimal point in any locale and six significant digits, so
    // 0.1234567 is stored as 0.123457.
    Store(SoundSystem::soundMasterVol, QString::number(volume));
    emit MasterSoundVolumeChanged(volume);
    // The new volume is compared with the speech flag, not with the old volume. Going from 0.5 to
    // 0.3 with speech on changes nothing and 0 turns it off, while any volume above 0 turns speech
    // back on, even if it was switched off separately.
    if (const bool isAudible = volume > 0; isAudible != IsTTSEnabled())
        SetTTSEnabled(isAudible);
}

float LocalSettings::GetMusicSoundVolume() const
{
    return SoundSystem::soundMusicVol.FloatValue();
}

void LocalSettings::SetMusicSoundVolume(float volume)
{
    Store(SoundSystem::soundMusicVol, QString::number(volume));
    emit MusicSoundVolumeChanged(volume);
}

float LocalSettings::GetUISoundVolume() const
{
    return SoundSystem::soundUIVol.FloatValue();
}

void LocalSettings::SetUISoundVolume(float volume)
{
    Store(SoundSystem::soundUIVol, QString::number(volume));
    emit UISoundVolumeChanged(volume);
}

float LocalSettings::GetTTSSoundVolume() const
{
    return SoundSystem::soundNarrativeVol.FloatValue();
}

void LocalSettings::SetTTSSoundVolume(float volume)
{
    Store(SoundSystem::soundNarrativeVol, QString::number(volume));
    emit TTSSoundVolumeChanged(volume);
}

bool LocalSettings::IsTTSEnabled() const
{
    return IsOn(AppData::IsTextToSpeechActive);
}

void LocalSettings::SetTTSEnabled(bool value)
{
    Store(AppData::IsTextToSpeechActive, FlagText(value));
    emit TTSEnabledChanged(value);
}

bool LocalSettings::IsDynamicResolutionEnabled() const
{
    return _dynamicResolutionSettings.IsDynamicResolutionEnabled();
}

void LocalSettings::EnableDynamicResolution(bool value)
{
    _dynamicResolutionSettings.EnableDynamicResolution(value);
    // Reads the state back from the settings object, so the signal carries what is in force there.
    emit DynamicResolutionEnabledChanged(IsDynamicResolutionEnabled());
}

void LocalSettings::ResetDynamicResolution()
{
    _dynamicResolutionSettings.ResetSetters();
}

bool LocalSettings::IsBetaFeaturesEnabled() const
{
    return _betaFeaturesEnabled;
}

void LocalSettings::EnableBetaFeatures(bool value)
{
    _betaFeaturesEnabled = value;
    emit BetaFeaturesEnabledChanged(value);
    // The bool is stored as 1 or 0, and Init takes only 1 as on.
    _preferences.SetInt(BETA_FEATURES_SETTINGS_KEY, value);
}

bool LocalSettings::IsConsoleHotkeysEnabled() const
{
    return IsOn(AppData::ConsoleHotkeys);
}

void LocalSettings::EnableConsoleHotkeys(bool value)
{
    StoreChanged(AppData::ConsoleHotkeys, FlagText(value));
}

// The variable must have its new value before the save, which writes what the variables hold.
// Store follows the same order and writes to the same file, but through Save instead of
// SaveChangedVars.
void LocalSettings::StoreChanged(ConfigVar& variable, const QString& value)
{
    variable.SetValue(value);
    ConfigVar::SaveChangedVars(_directoryPath.k_UserConfigFilename());
}

void LocalSettings::Store(ConfigVar& variable, const QString& value)
{
    variable.SetValue(value);
    ConfigVar::Save(_directoryPath.k_UserConfigFilename());
}

// Saves straight after the change, so the value does not wait for some later save.
void LocalSettings::StorePreference(const QString& key, int value)
{
    _preferences.SetInt(key, value);
    _preferences.Save();
}

} // namespace movra::core
