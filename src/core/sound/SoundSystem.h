#pragma once

#include "core/config/ConfigVar.h"
#include "core/sound/SoundDef.h"

namespace movra {
class AudioMixer;
class Node;
} // namespace movra

namespace movra::core {

struct SoundEmitter;

/// Names one playback. It stays safe to use after the emitter has been reused or the sound system is gone.
struct SoundHandle
{
    int emitter_idx = 0;
    int seq = 0;
    std::weak_ptr<const SoundEmitter> emitter_src;

    bool IsNull() const { return emitter_idx == 0 && seq == 0; }
    /// The lengths of all clips of the emitter's definition, added up.
    double GetDurationInSeconds() const;
};

/// Plays every sound of the application through a small pool of emitters. Problems are logged, never thrown.
class ISoundSystem
{
public:
    virtual ~ISoundSystem();

    virtual void Init(AudioMixer& mixer) = 0;
    virtual void SetCurrentListener(const Node* listener) = 0;

    /// These give the null handle when nothing could play.
    virtual SoundHandle Play(SoundDefPtr soundDef) = 0;
    virtual SoundHandle Play(SoundDefPtr soundDef, const Node& parent) = 0;
    virtual SoundHandle Play(SoundDefPtr soundDef, const glm::dvec3& position) = 0;

    virtual void Pause(const SoundHandle& handle) = 0;
    virtual void Resume(const SoundHandle& handle) = 0;
    virtual void UpdatePosition(const SoundHandle& handle, const glm::dvec3& position) = 0;
    /// True from Play until the sound has ended or was stopped, also while it is paused.
    virtual bool IsValid(const SoundHandle& handle) const = 0;
    virtual void Stop(const SoundHandle& handle, double fadeOutSeconds = 0) = 0;

    /// Once a frame.
    virtual void Update() = 0;
};

/// The sound system of this run, and the variables that steer it.
class SoundSystem
{
public:
    using SoundHandle = core::SoundHandle;

    static ConfigVar soundDebug;
    static ConfigVar soundNumEmitters;
    static ConfigVar soundSpatialize;
    static ConfigVar soundMute;
    static ConfigVar soundMasterVol;
    static ConfigVar soundUIVol;
    static ConfigVar soundSFXVol;
    static ConfigVar soundMusicVol;
    static ConfigVar soundNarrativeVol;

    /// Installs a system until it is destroyed.
    static void Initialize(ISoundSystem& instance);
    static bool IsInitialized();

    /// The installed system, or one that does nothing.
    static ISoundSystem& Instance();
};

} // namespace movra::core
