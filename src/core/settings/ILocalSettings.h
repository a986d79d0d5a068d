#pragma once

#include "core/settings/ResolutionsGenerator.h"

#include <QObject>
#include <QStringList>

namespace movra::core {

/// The user's own settings. Every change is stored at once; a setter throws Error when that fails.
/// The lists, the indexes and the cached flags are valid after Init.
class ILocalSettings : public QObject
{
    Q_OBJECT

public:
    virtual void Init() = 0;
    virtual bool IsInit() const = 0;

    virtual bool IsInteractive() const = 0;
    virtual void SetInteractive(bool value) = 0;

    virtual bool IsFPSDisplayEnabled() const = 0;
    virtual void EnableFPSDisplay(bool value) = 0;

    virtual const QList<Resolution>& GetResolutions() const = 0;
    virtual int GetActiveResolutionIndex() const = 0;
    virtual void ChangeResolution(int index) = 0;

    virtual QStringList GetQualitySettings() const = 0;
    virtual int GetCurrentQualitySetting() const = 0;
    virtual void SetQualitySettings(int index) = 0;

    /// As stored: it may begin with "~/", which ExpandHome resolves.
    virtual QString GetResultPath() const = 0;
    virtual void SetResultPath(const QString& path) = 0;

    virtual QString GetResultEmail() const = 0;
    virtual void SetResultEmail(const QString& email) = 0;

    virtual float GetMasterSoundVolume() const = 0;
    /// Also switches speech off at 0, and on above it.
    virtual void SetMasterSoundVolume(float volume) = 0;
    virtual float GetMusicSoundVolume() const = 0;
    virtual void SetMusicSoundVolume(float volume) = 0;
    virtual float GetUISoundVolume() const = 0;
    virtual void SetUISoundVolume(float volume) = 0;
    virtual float GetTTSSoundVolume() const = 0;
    virtual void SetTTSSoundVolume(float volume) = 0;

    virtual bool IsTTSEnabled() const = 0;
    virtual void SetTTSEnabled(bool value) = 0;

    virtual bool IsDynamicResolutionEnabled() const = 0;
    virtual void EnableDynamicResolution(bool value) = 0;
    /// Forgets what is moving.
    virtual void ResetDynamicResolution() = 0;

    virtual bool IsBetaFeaturesEnabled() const = 0;
    virtual void EnableBetaFeatures(bool value) = 0;

    virtual bool IsConsoleHotkeysEnabled() const = 0;
    virtual void EnableConsoleHotkeys(bool value) = 0;

signals:
    void OnInit();
    void InteractiveChanged(bool value);
    void FPSDisplayEnabledChanged(bool value);
    void ResolutionChanged(int index);
    void QualitySettingsChanged(int index);
    void ResultPathChanged(const QString& path);
    void ResultEmailChanged(const QString& email);
    void MasterSoundVolumeChanged(float volume);
    void MusicSoundVolumeChanged(float volume);
    void UISoundVolumeChanged(float volume);
    void TTSSoundVolumeChanged(float volume);
    void TTSEnabledChanged(bool value);
    void DynamicResolutionEnabledChanged(bool value);
    void BetaFeaturesEnabledChanged(bool value);
};

} // namespace movra::core
