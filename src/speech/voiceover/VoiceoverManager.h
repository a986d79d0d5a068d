#pragma once

#include "speech/voiceover/IVoiceoverManager.h"

#include <QSet>

namespace movra::core {
class IDirectoryPath;
class ILocalizationSettings;
class ILocalSettings;
} // namespace movra::core

namespace movra::speech {

class TextToSpeechManager;

/// The voice of a course scene: fetches the sound of the newest text and plays it.
class VoiceoverManager : public IVoiceoverManager
{
public:
    static constexpr int MAX_CONCURRENT_REQUESTS = 30;
    static constexpr int REQUEST_DELAY_IN_MS = 30;
    static constexpr int MAX_SYNTH_CHARS = 5000;

    VoiceoverManager(core::ILocalSettings& localSettings, core::IDirectoryPath& directoryPath,
                     core::ILocalizationSettings& localizationSettings, TextToSpeechManager& speechManager);

    void Dispose() override;
    void StopCurrentVoiceover() override;
    Task<> Vocalize(QString text, EVoiceOverContext context, bool canPlayOnlyOnce, bool shouldCheckIsVoiceEnabled,
                    QString unitCode) override;
    void PauseCurrentSound() override;
    Task<> ResumeCurrentSound() override;
    bool IsVoiceOverEnabled() const override;
    core::SoundHandle GetCurrentVoiceOverHandle() const override { return _currentSoundHandle; }

    /// Switching speech on speaks the newest text again.
    void SpeechSetActive(bool value);

    /// Whether a text stayed silent because the device is offline.
    bool IsNoInternetMsgShow() const { return _isNoInternetMsgShow; }

    static QString FilterFileName(QString name);

private:
    struct Utterance
    {
        QString id;
        QString text;
        EVoiceOverContext context;
        QString unitCode;
    };

    Task<core::SoundDefPtr> RequestVoiceOver(Utterance utterance, bool shouldCheckIsVoiceEnabled);
    Task<> WaitForAdmission(QString id);
    Task<core::SoundDefPtr> GetSpeech(const Utterance& utterance, const QString& filteredText);
    Task<> PlayShot(core::SoundDefPtr sound);
    Task<> AudioPlaybackLoop(core::SoundHandle handle, CancellationToken ct);
    /// True when a sound was playing or paused.
    bool StopSound();

    core::IDirectoryPath& _directoryPath;
    core::ILocalizationSettings& _localizationSettings;
    TextToSpeechManager& _speechManager;
    QMetaObject::Connection _speechSwitch;

    std::optional<Utterance> _newest;
    /// The id of the text that was last sent to a request.
    QString _currentCheckingIdName;
    /// Counts the requests and the stops; only the request with the current number may play.
    int _turn = 0;
    bool _isRequestPending = false;
    QSet<QString> _alreadyPlayed;
    bool _isNoInternetMsgShow = false;

    QSet<QString> _busyFiles;
    qsizetype _currentSynthCharCount = 0;
    double _lastRequestTimestamp = 0;

    core::SoundHandle _currentSoundHandle;
    bool _isCurrentSoundPaused = false;
    CancellationSource _audioEventLoopCancellationSource;
};

} // namespace movra::speech
