#pragma once

#include "platform/audio/AudioClip.h"

#include <glm/vec3.hpp>

#include <span>

namespace movra {

enum class AudioRolloffMode { Logarithmic, Linear };

/// How a source sounds.
struct AudioSettings
{
    AudioClipPtr clip;
    /// The mixer group that the source plays into; empty for the master alone.
    QString group;
    float volume = 1;
    /// A factor on the clip's speed.
    double pitch = 1;
    /// From -1 (left) to 1 (right).
    float pan = 0;
    bool loop = false;
    bool mute = false;

    /// From 0 (the same everywhere) to 1 (fades with the distance from the listener).
    float spatialBlend = 0;
    /// Also pans by the direction in which the listener hears the source.
    bool spatialize = false;
    glm::dvec3 position{0};
    double minDistance = 1;
    double maxDistance = 500;
    AudioRolloffMode rolloff = AudioRolloffMode::Linear;
};

/// Where sounds are heard from.
struct AudioListener
{
    glm::dvec3 position{0};
    glm::dvec3 right{1, 0, 0};
};

/// The playback of one source, as the mixer sees it.
struct Voice
{
    enum class State { Stopped, Playing, Paused };

    AudioSettings settings;
    State state = State::Stopped;
    /// Seconds into the clip.
    double time = 0;
    /// Seconds of silence still to come before the clip starts.
    double delay = 0;

    void Advance(double seconds);

    /// Adds the next stretch to interleaved stereo output and advances past it.
    void MixInto(std::span<float> stereo, int sampleRate, float gain, const AudioListener& listener);
};

} // namespace movra
