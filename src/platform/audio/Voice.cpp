/*
 * Renders one voice into a block of interleaved stereo. MixInto takes the gains of both sides once
 * per call, then writes and advances frame by frame, so a delay, a loop or the end of the clip
 * falls on its own output frame. State, time and delay carry the playback from one call to the
 * next.
 */
#include "platform/audio/Voice.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace movra {

namespace {

double Attenuation(const AudioSettings& settings, double distance)
{
    if (distance <= settings.minDistance)
        return 1;
    // With distances of 1 and 500, this stays at 1 / 500 = 0.002 beyond 500 instead of falling
    // silent.
    if (settings.rolloff == AudioRolloffMode::Logarithmic)
        return settings.minDistance / std::max(settings.minDistance, std::min(distance, settings.maxDistance));
    if (distance >= settings.maxDistance)
        return 0;
    // Here minDistance < distance < maxDistance, so the divisor is positive: from 1 to 500, a
    // distance of 250.5 gives 249.5 / 499 = 0.5.
    return (settings.maxDistance - distance) / (settings.maxDistance - settings.minDistance);
}

/// The amplitudes of the left and the right side.
std::pair<float, float> SideGains(const AudioSettings& settings, const AudioListener& listener)
{
    const glm::dvec3 offset = settings.position - listener.position;
    const double distance = glm::length(offset);
    const double direction = settings.spatialize && distance > 0 ? glm::dot(offset / distance, listener.right) : 0;
    const float pan = std::clamp(settings.pan + settings.spatialBlend * float(direction), -1.0f, 1.0f);
    const float spatial = std::lerp(1.0f, float(Attenuation(settings, distance)), settings.spatialBlend);
    const float volume = settings.mute ? 0 : settings.volume * spatial;
    return {volume * std::min(1.0f, 1 - pan), volume * std::min(1.0f, 1 + pan)};
}

} // namespace

void Voice::Advance(double seconds)
{
    if (state != State::Playing)
        return;
    // A delay of 0.3 uses up part of a step of 0.5; the remaining 0.2 at pitch 2 moves time by
    // 0.4.
    const double waited = std::min(delay, seconds);
    delay -= waited;
    time += (seconds - waited) * std::max(0.0, settings.pitch);

    const double length = settings.clip ? settings.clip->Length() : 0;
    if (time < length)
        return;
    if (settings.loop && length > 0) {
        // Keeps the overshoot, so the loop stays in time: 10.3 in a clip of 10 seconds goes on at
        // 0.3.
        time = std::fmod(time, length);
    } else {
        state = State::Stopped;
        time = 0;
    }
}

void Voice::MixInto(std::span<float> stereo, int sampleRate, float gain, const AudioListener& listener)
{
    const auto [left, right] = SideGains(settings, listener);
    const AudioClip* clip = settings.clip.get();
    for (size_t i = 0; i + 1 < stereo.size() && state == State::Playing; i += 2) {
        const double frame = clip ? time * clip->SampleRate() : 0;
        if (clip && delay <= 0 && frame < double(clip->FrameCount())) {
            stereo[i] += clip->SampleAt(frame, 0) * left * gain;
            stereo[i + 1] += clip->SampleAt(frame, 1) * right * gain;
        }
        Advance(1.0 / sampleRate);
    }
}

} // namespace movra
