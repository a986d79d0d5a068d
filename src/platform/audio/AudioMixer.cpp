#include "platform/audio/AudioMixer.h"

#include "platform/runtime/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace movra {

namespace {

/// A device that asks for nothing for this long is taken to be gone.
constexpr double DEVICE_SILENCE_LIMIT = 0.5;
constexpr float DECIBELS_PER_DOUBLING = 6;

} // namespace

AudioMixer::AudioMixer(QString name, QStringList groups)
    : _name(std::move(name)), _groups(std::move(groups)), _secondsSinceMix(DEVICE_SILENCE_LIMIT)
{
    const FrameLoop& loop = FrameLoop::Instance();
    connect(&loop, &FrameLoop::FrameBegan, this, [this, &loop] { AdvanceWithoutDevice(loop.DeltaTime(Clock::Real)); });
}

float AudioMixer::AmplitudeFromDecibel(float decibels)
{
    return decibels <= SILENCE_DECIBELS ? 0 : std::exp2(decibels / DECIBELS_PER_DOUBLING);
}

float AudioMixer::DecibelFromAmplitude(float amplitude)
{
    return amplitude > 0 ? std::max(SILENCE_DECIBELS, DECIBELS_PER_DOUBLING * std::log2(amplitude)) : SILENCE_DECIBELS;
}

void AudioMixer::SetParameter(const QString& name, float decibels)
{
    const std::scoped_lock lock(_mutex);
    _parameters[name] = decibels;
}

float AudioMixer::Parameter(const QString& name) const
{
    const std::scoped_lock lock(_mutex);
    return _parameters.value(name);
}

void AudioMixer::SetListener(const AudioListener& listener)
{
    const std::scoped_lock lock(_mutex);
    _listener = listener;
}

void AudioMixer::Mix(std::span<float> stereo, int sampleRate)
{
    std::ranges::fill(stereo, 0.0f);
    const std::scoped_lock lock(_mutex);
    _secondsSinceMix = 0;
    const float master = AmplitudeFromDecibel(_parameters.value("MasterVolume"));
    for (const auto& handle : _voices) {
        if (const auto voice = handle.lock()) {
            const float group = AmplitudeFromDecibel(_parameters.value(voice->settings.group + "Volume"));
            voice->MixInto(stereo, sampleRate, master * group, _listener);
        }
    }
    for (float& sample : stereo)
        sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
}

void AudioMixer::AdvanceWithoutDevice(double seconds)
{
    const std::scoped_lock lock(_mutex);
    std::erase_if(_voices, [](const auto& handle) { return handle.expired(); });
    if (_secondsSinceMix < DEVICE_SILENCE_LIMIT) {
        _secondsSinceMix += seconds;
        return;
    }
    for (const auto& handle : _voices) {
        if (const auto voice = handle.lock())
            voice->Advance(seconds);
    }
}

} // namespace movra
