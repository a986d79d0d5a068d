/*
 * Accepts the calls of a sound system without playing or storing anything, so that callers need no
 * special case while no real system is installed. Play gives the null handle and IsValid is false
 * for any handle, so a caller waiting for a sound to end does not wait forever.
 */
#pragma once

#include "core/sound/SoundSystem.h"

namespace movra::core {

/// The sound system that plays nothing.
class SoundSystemNull : public ISoundSystem
{
public:
    void Init(AudioMixer&) override {}
    void SetCurrentListener(const Node*) override {}
    SoundHandle Play(SoundDefPtr) override { return {}; }
    SoundHandle Play(SoundDefPtr, const Node&) override { return {}; }
    SoundHandle Play(SoundDefPtr, const glm::dvec3&) override { return {}; }
    void Pause(const SoundHandle&) override {}
    void Resume(const SoundHandle&) override {}
    void UpdatePosition(const SoundHandle&, const glm::dvec3&) override {}
    bool IsValid(const SoundHandle&) const override { return false; }
    void Stop(const SoundHandle&, double) override {}
    void Update() override {}
};

} // namespace movra::core
