#pragma once

#include "core/sound/Interpolator.h"
#include "core/sound/SoundDef.h"
#include "platform/audio/AudioSource.h"

#include <QPointer>

#include <optional>

namespace movra {
class Node;
}

namespace movra::core {

/// One place in the sound system's pool.
struct SoundEmitter
{
    static constexpr int FREE = -1;

    explicit SoundEmitter(AudioMixer& mixer);

    /// Plays the definition once, with fresh random choices.
    void StartSource();
    /// Silences it; the next Update frees it.
    void Kill();
    void Free();
    /// Follows the parent and the fade, repeats the sound or frees the emitter.
    void Update();
    void FollowParent();

    AudioSource source;
    SoundDefPtr soundDef;
    /// Set while the sound follows a node, which may have been destroyed since.
    std::optional<QPointer<const Node>> parent;
    bool playing = false;
    bool isPaused = false;
    /// Plays left, the current one included.
    int repeatCount = 0;
    Interpolator fadeToKill{1, Interpolator::CurveType::Linear};
    int seqId = FREE;
};

} // namespace movra::core
