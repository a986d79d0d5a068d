#pragma once

#include "platform/audio/Voice.h"

namespace movra {

class AudioMixer;

/// Plays one clip at a time into a mixer, which must outlive every call. The sound ends with the source.
class AudioSource
{
public:
    explicit AudioSource(AudioMixer& mixer);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioSettings& Settings() const { return _voice->settings; }
    void Configure(AudioSettings settings);
    void SetVolume(float volume);
    void SetMute(bool mute);
    void SetPosition(const glm::dvec3& position);

    /// Starts the clip from its beginning. A source that waits out its delay counts as playing.
    void Play(double delaySeconds = 0);
    void Pause();
    /// Goes on from where Pause stopped.
    void Resume();
    void Stop();

    bool IsPlaying() const;
    /// Seconds into the clip.
    double Time() const;

private:
    AudioMixer& _mixer;
    std::shared_ptr<Voice> _voice = std::make_shared<Voice>();
};

} // namespace movra
