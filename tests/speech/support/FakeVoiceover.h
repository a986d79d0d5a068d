/*
 * Stands in for the voiceover manager with a small state machine that tests drive by hand.
 * `Vocalize` and `ResumeCurrentSound` lead to Playing, and `Finish` or a stop leads back to None.
 * The state changes before the matching signal goes out, so a slot that reads it sees the new one.
 */
#pragma once

#include "speech/voiceover/IVoiceoverManager.h"

#include <QStringList>

namespace movra::test {

/// A voice that makes no sound: a reading starts at once, unless `hasSound` is off, and lasts until `Finish`.
class FakeVoiceover : public speech::IVoiceoverManager
{
public:
    enum class Reading { None, Playing, Paused };

    void Finish()
    {
        if (Change(Reading::Playing, Reading::None))
            emit AudioPlaybackEnded();
    }

    void Dispose() override { reading = Reading::None; }

    void StopCurrentVoiceover() override
    {
        if (std::exchange(reading, Reading::None) != Reading::None)
            emit AudioPlaybackStopped();
    }

    Task<> Vocalize(QString text, speech::EVoiceOverContext, bool, bool, QString) override
    {
        // Compared before the append, or each text would equal the last entry. Texts are recorded
        // even while the voice is disabled, so asking again after enabling it counts as a repeat.
        const bool isRepeat = texts.endsWith(text);
        texts.append(text);
        if (isEnabled && hasSound && !isRepeat) {
            reading = Reading::Playing;
            emit AudioPlaybackStarted();
        }
        co_return;
    }

    void PauseCurrentSound() override { Change(Reading::Playing, Reading::Paused); }

    Task<> ResumeCurrentSound() override
    {
        if (Change(Reading::Paused, Reading::Playing))
            emit AudioPlaybackStarted();
        co_return;
    }

    bool IsVoiceOverEnabled() const override { return isEnabled; }
    core::SoundHandle GetCurrentVoiceOverHandle() const override { return {}; }

    QStringList texts;
    Reading reading = Reading::None;
    bool isEnabled = true;
    bool hasSound = true;

private:
    // Moves on only from the expected state, so finishing a paused reading or resuming a playing
    // one changes nothing and emits nothing.
    bool Change(Reading from, Reading to)
    {
        const bool applies = reading == from;
        if (applies)
            reading = to;
        return applies;
    }
};

} // namespace movra::test
