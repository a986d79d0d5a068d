#pragma once

#include "core/sound/SoundSystem.h"
#include "platform/runtime/Task.h"

#include <QObject>

namespace movra::speech {

/// What kind of text is spoken; it selects the cache folders.
enum class EVoiceOverContext { Course, Common, Assistant };

/// Speaks texts, one at a time, and says when a reading starts and ends.
class IVoiceoverManager : public QObject
{
    Q_OBJECT

public:
    virtual void Dispose() = 0;

    /// Silences the current text, and one that is still being fetched.
    virtual void StopCurrentVoiceover() = 0;

    /// Speaks `text` in place of the current one; the text that was asked for last is not spoken again. Callers spawn
    /// the task: it lasts as long as the reading. `unitCode` is the course's id.
    virtual Task<> Vocalize(QString text, EVoiceOverContext context, bool canPlayOnlyOnce,
                            bool shouldCheckIsVoiceEnabled, QString unitCode) = 0;

    virtual void PauseCurrentSound() = 0;
    /// Callers spawn the task: it lasts as long as the rest of the reading.
    virtual Task<> ResumeCurrentSound() = 0;

    virtual bool IsVoiceOverEnabled() const = 0;

    /// The null handle before the first sound and after a stop.
    virtual core::SoundHandle GetCurrentVoiceOverHandle() const = 0;

signals:
    /// Also when a paused reading goes on.
    void AudioPlaybackStarted();
    /// Only when a reading has come to its end.
    void AudioPlaybackEnded();
    /// A playing or paused reading was stopped, and no other takes its place.
    void AudioPlaybackStopped();
};

} // namespace movra::speech
