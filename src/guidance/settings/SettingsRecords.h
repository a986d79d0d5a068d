/*
 * Holds the values that the settings panels show, as plain in-memory records with change signals.
 * The records neither load nor store anything: the views copy settings into them and write the
 * user's choices back. Values behind a setter pass through one shared template, which stores them
 * and raises a general and a specific signal. Public fields change without a signal, so whoever
 * alters them must refresh the controls.
 */
#pragma once

#include <QObject>
#include <QStringList>

namespace movra::guidance {

/// The record of a settings panel. A setter raises `OnChanged`, then its own event, even for an unchanged value.
class SettingsRecord : public QObject
{
    Q_OBJECT

signals:
    void OnChanged();

protected:
    // The field is stored first, so handlers of both signals already read the new value. `Record`
    // is deduced from the signal's class and must be the object's real type, because the cast is
    // unchecked. There is no comparison with the old value: setting a volume of 0.4 twice raises
    // four signals, so a handler that sets the same value again would loop.
    template <class T, class Record, class Argument> void Set(T& field, const T& value, void (Record::*event)(Argument))
    {
        field = value;
        emit OnChanged();
        emit(static_cast<Record*>(this)->*event)(value);
    }
};

/// What the display panel shows.
class DisplayData : public SettingsRecord
{
    Q_OBJECT

public:
    // The position in each list is the index used by the dropdown and the settings, so the order
    // must be kept.
    QStringList Resolutions;
    QStringList GraphicQualities;
    bool DynamicResolutionEnabled = false;

    const QString& ActiveResolution() const { return _activeResolution; }
    void SetActiveResolution(const QString& value)
    {
        Set(_activeResolution, value, &DisplayData::OnActiveResolutionChange);
    }
    const QString& ActiveGraphicQuality() const { return _activeGraphicQuality; }
    void SetActiveGraphicQuality(const QString& value)
    {
        Set(_activeGraphicQuality, value, &DisplayData::OnActiveGraphicQualityChange);
    }

signals:
    void OnActiveResolutionChange(const QString& value);
    void OnActiveGraphicQualityChange(const QString& value);

private:
    QString _activeResolution;
    QString _activeGraphicQuality;
};

/// Where results go.
class ResultsData : public SettingsRecord
{
    Q_OBJECT

public:
    const QString& SavePath() const { return _savePath; }
    void SetSavePath(const QString& value) { Set(_savePath, value, &ResultsData::OnSavePathChange); }
    const QString& Email() const { return _email; }
    void SetEmail(const QString& value) { Set(_email, value, &ResultsData::OnEmailChange); }

signals:
    void OnSavePathChange(const QString& value);
    void OnEmailChange(const QString& value);

private:
    // Kept as the settings give it; `ResultsView` expands the home folder only for its dialog.
    QString _savePath;
    QString _email;
};

/// What the system panel shows.
class SystemData : public SettingsRecord
{
    Q_OBJECT

public:
    // Names in the order of the available locales; `SystemView` turns a dropdown index back into a
    // locale by that order.
    QStringList Languages;

    // The language last accepted in the dropdown, which may not be applied yet.
    const QString& ActiveLanguage() const { return _activeLanguage; }
    void SetActiveLanguage(const QString& value) { Set(_activeLanguage, value, &SystemData::OnActiveLanguageChange); }
    bool Interactive() const { return _interactive; }
    void SetInteractive(bool value) { Set(_interactive, value, &SystemData::OnInteractiveChange); }
    bool BetaFeatures() const { return _betaFeatures; }
    void SetBetaFeatures(bool value) { Set(_betaFeatures, value, &SystemData::OnBetaFeatiresChange); }
    bool ShowFps() const { return _showFps; }
    void SetShowFps(bool value) { Set(_showFps, value, &SystemData::OnShowFps); }

signals:
    void OnActiveLanguageChange(const QString& value);
    void OnInteractiveChange(bool value);
    void OnBetaFeatiresChange(bool value);
    void OnShowFps(bool value);
    void OnOfflineModeChange(bool value);

private:
    QString _activeLanguage;
    bool _interactive = false;
    bool _betaFeatures = false;
    bool _showFps = false;
};

/// The sound volumes, each from 0 to 1.
class VolumeData : public SettingsRecord
{
    Q_OBJECT

public:
    float MasterVolume() const { return _masterVolume; }
    // The volume setters don't clamp, so the caller must keep to the range.
    void SetMasterVolume(float value) { Set(_masterVolume, value, &VolumeData::OnMasterVolumeChange); }
    float EffectsVolume() const { return _effectsVolume; }
    void SetEffectsVolume(float value) { Set(_effectsVolume, value, &VolumeData::OnEffectVolumeChange); }
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float value) { Set(_musicVolume, value, &VolumeData::OnMusicVolumeChange); }
    float VoiceoverVolume() const { return _voiceoverVolume; }
    void SetVoiceoverVolume(float value) { Set(_voiceoverVolume, value, &VolumeData::OnVoiceoverVolumeChange); }
    bool EnableVoiceover() const { return _enableVoiceover; }
    void SetEnableVoiceover(bool value) { Set(_enableVoiceover, value, &VolumeData::OnEnableVoiceoverChange); }

signals:
    void OnMasterVolumeChange(float value);
    void OnEffectVolumeChange(float value);
    void OnMusicVolumeChange(float value);
    void OnVoiceoverVolumeChange(float value);
    void OnEnableVoiceoverChange(bool value);

private:
    float _masterVolume = 0;
    float _effectsVolume = 0;
    float _musicVolume = 0;
    float _voiceoverVolume = 0;
    // `VolumeView` compares this with the new voice volume, to write the speech switch only when
    // it flips.
    bool _enableVoiceover = false;
};

} // namespace movra::guidance
