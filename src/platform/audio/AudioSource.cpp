#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"

namespace movra {

AudioSource::AudioSource(AudioMixer& mixer) : _mixer(mixer)
{
    const std::scoped_lock lock(_mixer._mutex);
    _mixer._voices.push_back(_voice);
}

void AudioSource::Configure(AudioSettings settings)
{
    const std::scoped_lock lock(_mixer._mutex);
    _voice->settings = std::move(settings);
}

void AudioSource::SetVolume(float volume)
{
    const std::scoped_lock lock(_mixer._mutex);
    _voice->settings.volume = volume;
}

void AudioSource::SetMute(bool mute)
{
    const std::scoped_lock lock(_mixer._mutex);
    _voice->settings.mute = mute;
}

void AudioSource::SetPosition(const glm::dvec3& position)
{
    const std::scoped_lock lock(_mixer._mutex);
    _voice->settings.position = position;
}

void AudioSource::Play(double delaySeconds)
{
    const std::scoped_lock lock(_mixer._mutex);
    _voice->state = _voice->settings.clip ? Voice::State::Playing : Voice::State::Stopped;
    _voice->time = 0;
    _voice->delay = std::max(0.0, delaySeconds);
}

void AudioSource::Pause()
{
    const std::scoped_lock lock(_mixer._mutex);
    if (_voice->state == Voice::State::Playing)
        _voice->state = Voice::State::Paused;
}

void AudioSource::Resume()
{
    const std::scoped_lock lock(_mixer._mutex);
    if (_voice->state == Voice::State::Paused)
        _voice->state = Voice::State::Playing;
}

void AudioSource::Stop()
{
    const std::scoped_lock lock(_mixer._mutex);
    _voice->state = Voice::State::Stopped;
    _voice->time = 0;
}

bool AudioSource::IsPlaying() const
{
    const std::scoped_lock lock(_mixer._mutex);
    return _voice->state == Voice::State::Playing;
}

double AudioSource::Time() const
{
    const std::scoped_lock lock(_mixer._mutex);
    return _voice->time;
}

} // namespace movra
