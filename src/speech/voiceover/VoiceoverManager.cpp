/*
 * Speaks one text at a time: Vocalize takes a turn number, gets the sound through RequestVoiceOver
 * and hands it to PlayShot, whose playback loop waits for the end of the sound. Members can change
 * during each co_await, so a request compares its turn with the current one before it plays or
 * resets anything. Stopping and pausing cancel the loop's wait, and only a wait that runs to its
 * end emits AudioPlaybackEnded. Requests that are no longer wanted still run to completion and
 * count towards the limits on parallel requests and characters.
 */
#include "speech/voiceover/VoiceoverManager.h"

#include "content/store/S3UrlData.h"
#include "core/config/AppData.h"
#include "core/files/IDirectoryPath.h"
#include "core/localization/ILocalizationSettings.h"
#include "core/log/Log.h"
#include "core/settings/ILocalSettings.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/FrameLoop.h"
#include "speech/cache/TextToSpeechManager.h"
#include "speech/cache/VoiceNames.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace movra::speech {

using content::S3UrlData;
using core::AppData;
using core::Log;
using core::SoundSystem;

VoiceoverManager::VoiceoverManager(core::ILocalSettings& localSettings, core::IDirectoryPath& directoryPath,
                                   core::ILocalizationSettings& localizationSettings,
                                   TextToSpeechManager& speechManager)
    : _directoryPath(directoryPath), _localizationSettings(localizationSettings), _speechManager(speechManager)
{
    _speechSwitch =
        connect(&localSettings, &core::ILocalSettings::TTSEnabledChanged, this, &VoiceoverManager::SpeechSetActive);
}

void VoiceoverManager::Dispose()
{
    // The scene is going: nobody may take the stop as a cue for the next step.
    blockSignals(true);
    disconnect(_speechSwitch);
    // This also raises the turn, so a request still under way drops its sound when it arrives. The
    // switch is disconnected before, so no settings change can start a new reading.
    StopCurrentVoiceover();
    _isNoInternetMsgShow = false;
    _newest.reset();
    _currentCheckingIdName.clear();
}

bool VoiceoverManager::IsVoiceOverEnabled() const
{
    return AppData::IsTextToSpeechActive.IntValue() == 1;
}

void VoiceoverManager::SpeechSetActive(bool value)
{
    _isNoInternetMsgShow = false;
    AppData::IsTextToSpeechActive.SetValue(value ? "1" : "0");
    if (value && _newest) {
        // Without this, Vocalize would take the newest text for a repeat and return at once.
        _currentCheckingIdName.clear();
        Spawn(this, Vocalize(_newest->text, _newest->context, false, true, _newest->unitCode));
    } else {
        // Reached when speech goes off, and also when it goes on before any text was asked for.
        // Texts that may play only once can then be heard again.
        _alreadyPlayed.clear();
        if (StopSound())
            emit AudioPlaybackStopped();
    }
    core::ConfigVar::SaveChangedVars(_directoryPath.k_UserConfigFilename());
}

Task<> VoiceoverManager::Vocalize(QString text, EVoiceOverContext context, bool canPlayOnlyOnce,
                                  bool shouldCheckIsVoiceEnabled, QString unitCode)
{
    const Utterance utterance{VoiceId(text), text, context, unitCode};
    // Stored even for a repeat, so SpeechSetActive has the latest context and unit of the text.
    _newest = utterance;
    // The id stays set after the text has been spoken, so asking for A twice in a row speaks it
    // once. With B asked for in between, A passes this test again.
    if (_currentCheckingIdName == utterance.id)
        co_return;
    _currentCheckingIdName = utterance.id;

    // Each accepted request outdates the one before: if A has turn 4 and B then takes turn 5, A's
    // sound may still arrive but is dropped at the check after the request, instead of cutting B
    // off.
    const int turn = ++_turn;
    core::SoundDefPtr sound;
    {
        _isRequestPending = true;
        // Runs on success, silence and error alike. An outdated request must leave the flags
        // alone, since they now belong to a newer one. `sound` is declared outside the block so
        // that it can still be read here.
        const auto settle = qScopeGuard([&] {
            if (turn != _turn)
                return;
            _isRequestPending = false;
            // A text that stayed silent may be asked for again.
            if (!sound)
                _currentCheckingIdName.clear();
        });
        try {
            sound = co_await RequestVoiceOver(utterance, shouldCheckIsVoiceEnabled);
        } catch (const Error&) {
            // Said in the log where it failed; the text stays silent.
            co_return;
        }
    }
    if (turn != _turn)
        co_return;
    if (!sound) {
        // Once set, the flag stays through later successes until SpeechSetActive or Dispose clears
        // it.
        _isNoInternetMsgShow |= !AppData::IsInternetAvailable && !AppData::IsInAutonomousMode();
        co_return;
    }
    // The switch is asked again because it may have been turned off while the sound was being
    // fetched.
    if ((shouldCheckIsVoiceEnabled && !IsVoiceOverEnabled())
        || (canPlayOnlyOnce && _alreadyPlayed.contains(utterance.id)))
        co_return;

    // Marked before playing, so a reading that is cut short also counts as played.
    _alreadyPlayed.insert(utterance.id);
    try {
        // A stop or a pause ends this wait as OperationCancelled, so the task finishes without
        // AudioPlaybackEnded. After a pause, the task of ResumeCurrentSound follows the rest of
        // the reading.
        co_await PlayShot(sound);
    } catch (const OperationCancelled& error) {
        Log::Print("VoiceOverCancelled " + error.Message());
    } catch (const Error& error) {
        Log::PrintWarning(error.Message());
    }
    co_await NextFrame();
}

Task<core::SoundDefPtr> VoiceoverManager::RequestVoiceOver(Utterance utterance, bool shouldCheckIsVoiceEnabled)
{
    const QString filtered = TextToSpeechManager::FilterText(utterance.text);
    if (filtered.isEmpty() || (shouldCheckIsVoiceEnabled && !IsVoiceOverEnabled()))
        co_return nullptr;

    try {
        co_await WaitForAdmission(utterance.id);
        _busyFiles.insert(utterance.id);
        // This sum covers only the requests under way; `leave` takes the same amount off again,
        // also after an error.
        _currentSynthCharCount += filtered.size();
        _lastRequestTimestamp = FrameLoop::Instance().Time();
        const auto leave = qScopeGuard([&] {
            _busyFiles.remove(utterance.id);
            _currentSynthCharCount -= filtered.size();
        });
        // Awaited here rather than passed on as a task, so the guard frees the place only when the
        // speech has come, and errors reach the handlers below.
        co_return co_await GetSpeech(utterance, filtered);
    } catch (const OperationCancelled&) {
        throw;
    } catch (const Error& error) {
        Log::PrintWarning("No speech for \"" + utterance.text.left(40) + "\": " + error.Message());
        throw;
    }
}

Task<> VoiceoverManager::WaitForAdmission(QString id)
{
    // Asked again after the other waits, during which the same text may have been admitted.
    do {
        while (_busyFiles.contains(id))
            co_await NextFrame();
        // Spaces out the starts while others are under way: 12.4 ms after the last request, 17.6
        // ms remain, cut to 17 and awaited as 0.017 s.
        const double elapsed = (FrameLoop::Instance().Time() - _lastRequestTimestamp) * 1000;
        if (!_busyFiles.isEmpty() && elapsed < REQUEST_DELAY_IN_MS)
            co_await Delay(std::trunc(REQUEST_DELAY_IN_MS - elapsed) / 1000);
        while (_busyFiles.size() >= MAX_CONCURRENT_REQUESTS)
            co_await NextFrame();
    } while (_busyFiles.contains(id));

    // Only the characters already under way are counted, so with 4990 of them a text of 300 is
    // still admitted and the sum becomes 5290. From 5000 on, a request fails instead of waiting.
    if (_currentSynthCharCount >= MAX_SYNTH_CHARS)
        throw Error("Too many characters sent to text to speech!");
}

// Not a coroutine: it passes on the speech manager's task. The references stay valid because
// RequestVoiceOver keeps both objects in its own frame until that task is done.
Task<core::SoundDefPtr> VoiceoverManager::GetSpeech(const Utterance& utterance, const QString& filteredText)
{
    const QString language = '/' + _localizationSettings.SelectedLocaleCode();
    const auto from = [&](const QString& folder, const QString& prefix, const QString& unitCode) {
        return _speechManager.GetSpeech(folder + language, prefix + language, utterance.id, filteredText, unitCode,
                                        true);
    };
    switch (utterance.context) {
    case EVoiceOverContext::Common:
        return from(_directoryPath.AudioCommon(), S3UrlData::CommonAudio(), {});
    case EVoiceOverContext::Assistant:
        return from(_directoryPath.AudioAssistant(), S3UrlData::AssistantAudio(), {});
    case EVoiceOverContext::Course:
        break;
    }
    return from(_directoryPath.Audio(), S3UrlData::AudioCourses(), utterance.unitCode);
}

Task<> VoiceoverManager::PlayShot(core::SoundDefPtr sound)
{
    // The old sound ends without a signal, as a new one is about to take its place. If the new one
    // cannot play, AudioPlaybackStopped is made up for below.
    const bool replacesAnother = StopSound();
    _currentSoundHandle = SoundSystem::Instance().Play(sound);
    if (!SoundSystem::Instance().IsValid(_currentSoundHandle)) {
        if (replacesAnother)
            emit AudioPlaybackStopped();
        throw Error("The voice-over could not be played");
    }
    co_await AudioPlaybackLoop(_currentSoundHandle, _audioEventLoopCancellationSource.Renew());
}

Task<> VoiceoverManager::AudioPlaybackLoop(core::SoundHandle handle, CancellationToken ct)
{
    emit AudioPlaybackStarted();
    const auto hasEnded = [&] { return !SoundSystem::Instance().IsValid(handle); };
    // Watches its own handle, not the member, which may already belong to the next sound.
    co_await WaitUntil(hasEnded, ct);
    emit AudioPlaybackEnded();
}

void VoiceoverManager::StopCurrentVoiceover()
{
    ++_turn;
    // The pending request is now outdated and will not clear the id itself, so without this the
    // text could not be asked for again. A text that was already playing keeps its id.
    if (std::exchange(_isRequestPending, false))
        _currentCheckingIdName.clear();
    if (StopSound())
        emit AudioPlaybackStopped();
}

bool VoiceoverManager::StopSound()
{
    const core::SoundHandle handle = std::exchange(_currentSoundHandle, {});
    _isCurrentSoundPaused = false;
    _audioEventLoopCancellationSource.Cancel();
    // A reading that has ended by itself returns false here, so no AudioPlaybackStopped follows
    // its AudioPlaybackEnded.
    if (!SoundSystem::Instance().IsValid(handle))
        return false;
    SoundSystem::Instance().Stop(handle, 0);
    return true;
}

void VoiceoverManager::PauseCurrentSound()
{
    if (!SoundSystem::Instance().IsValid(_currentSoundHandle))
        return;
    _isCurrentSoundPaused = true;
    SoundSystem::Instance().Pause(_currentSoundHandle);
    // Ends the waiting task but keeps the handle, which ResumeCurrentSound needs.
    _audioEventLoopCancellationSource.Cancel();
}

Task<> VoiceoverManager::ResumeCurrentSound()
{
    // Does nothing without a pause before it. The flag is cleared at once, so a second call cannot
    // start a second loop for the same sound.
    if (!std::exchange(_isCurrentSoundPaused, false))
        co_return;
    if (!SoundSystem::Instance().IsValid(_currentSoundHandle)) {
        // Another sound took its emitter during the pause.
        emit AudioPlaybackStopped();
        co_return;
    }
    SoundSystem::Instance().Resume(_currentSoundHandle);
    co_await AudioPlaybackLoop(_currentSoundHandle, _audioEventLoopCancellationSource.Renew());
}

QString VoiceoverManager::FilterFileName(QString name)
{
    static const QRegularExpression forbidden(R"([\x00-\x1f"*/:<>?\\|])");
    // Trimming comes after the replacement, so a leading tab survives as an underscore. Different
    // texts can share a name: "a?" and "a*" both give "a_".
    return name.replace(forbidden, "_").trimmed().left(50);
}

} // namespace movra::speech
