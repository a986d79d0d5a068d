/*
 * Declares the user settings with their caches, the simplest getters answering inline from fields.
 * The collaborators are held by reference, so they must outlive the object. Init has to run before
 * the lists and indexes mean anything. The private part serves the public setters and Init:
 * coroutines put off display changes to the end of the frame, and the store helpers write to the
 * config file or the preferences.
 */
#pragma once

#include "core/config/ConfigVar.h"
#include "core/settings/ILocalSettings.h"
#include "platform/runtime/Task.h"

namespace movra {
class IDevice;
}

namespace movra::core {

class DynamicResolutionSettings;

/// The settings as "user.cfg" and the stored preferences keep them.
class LocalSettings : public ILocalSettings
{
public:
    // Shared by all instances and readable without one; the email getter and setter go straight to
    // it.
    static ConfigVar ResultReceiverEmail;

    // Only keeps the references: nothing is read, applied or emitted until Init.
    LocalSettings(IDirectoryPath& directoryPath, DynamicResolutionSettings& dynamicResolutionSettings,
                  IPreferences& preferences, IDisplay& display, IDevice& device);

    void Init() override;
    bool IsInit() const override { return _isInit; }

    bool IsInteractive() const override;
    void SetInteractive(bool value) override;
    bool IsFPSDisplayEnabled() const override;
    void EnableFPSDisplay(bool value) override;

    // Empty before Init, and also after it when the display offers no usable size, so check it
    // before indexing.
    const QList<Resolution>& GetResolutions() const override { return _resolutions; }
    int GetActiveResolutionIndex() const override { return _currentResolutionIndex; }
    void ChangeResolution(int index) override;
    QStringList GetQualitySettings() const override;
    int GetCurrentQualitySetting() const override { return _currentQualityIndex; }
    void SetQualitySettings(int index) override;

    QString GetResultPath() const override;
    void SetResultPath(const QString& path) override;
    QString GetResultEmail() const override;
    void SetResultEmail(const QString& email) override;

    float GetMasterSoundVolume() const override;
    void SetMasterSoundVolume(float volume) override;
    float GetMusicSoundVolume() const override;
    void SetMusicSoundVolume(float volume) override;
    float GetUISoundVolume() const override;
    void SetUISoundVolume(float volume) override;
    float GetTTSSoundVolume() const override;
    void SetTTSSoundVolume(float volume) override;
    bool IsTTSEnabled() const override;
    void SetTTSEnabled(bool value) override;

    bool IsDynamicResolutionEnabled() const override;
    void EnableDynamicResolution(bool value) override;
    void ResetDynamicResolution() override;
    bool IsBetaFeaturesEnabled() const override;
    void EnableBetaFeatures(bool value) override;
    bool IsConsoleHotkeysEnabled() const override;
    void EnableConsoleHotkeys(bool value) override;

private:
    void InitResolution();
    void InitResultPath();
    // Expects an index within the list, which it uses unchecked; its callers clamp first.
    void ApplyResolution(int index);
    // Takes the resolution by value, so the coroutine keeps its own copy across the wait even if
    // the list is replaced meanwhile.
    Task<> SetScreenAtEndOfFrame(Resolution resolution);
    Task<> SetQualityAtEndOfFrame(int index);
    void StoreChanged(ConfigVar& variable, const QString& value);
    void Store(ConfigVar& variable, const QString& value);
    void StorePreference(const QString& key, int value);

    IDirectoryPath& _directoryPath;
    DynamicResolutionSettings& _dynamicResolutionSettings;
    IPreferences& _preferences;
    IDisplay& _display;
    IDevice& _device;

    bool _isInit = false;
    bool _isInteractive = true;
    bool _fpsDisplayEnabled = true;
    bool _betaFeaturesEnabled = false;
    QList<Resolution> _resolutions;
    // Stays 0 when the list is empty, so 0 alone does not prove that a resolution was applied.
    int _currentResolutionIndex = 0;
    int _currentQualityIndex = 0;
};

} // namespace movra::core
