/*
 * Runs one playback on an audio source, from its start through its repeats to its release.
 * StartSource turns the definition into source settings, and Update then follows the parent,
 * applies the fade and decides whether to repeat or free. Kill only silences and clears what would
 * keep the sound going, while Free also makes the emitter ready for another sound.
 */
#include "core/sound/SoundEmitter.h"

#include "core/log/Log.h"
#include "core/sound/SoundSystem.h"
#include "platform/audio/AudioMixer.h"
#include "platform/world/Node.h"

#include <QRandomGenerator>

#include <cmath>

namespace movra::core {

namespace {

float RandomBetween(float minimum, float maximum)
{
    return std::lerp(minimum, maximum, float(QRandomGenerator::global()->generateDouble()));
}

} // namespace

SoundEmitter::SoundEmitter(AudioMixer& mixer) : source(mixer) {}

void SoundEmitter::StartSource()
{
    const SoundDef& def = *soundDef;
    // Pitch is converted from semitones to a factor, so 12 gives 2 and -12 gives 0.5. The position
    // is taken from the current settings and must therefore be set before the start.
    source.Configure({
        .clip = def.clips.empty() ? nullptr : def.clips[QRandomGenerator::global()->bounded(int(def.clips.size()))],
        .group = SoundMixerGroupNames().value(int(def.soundGroup)),
        .volume = AudioMixer::AmplitudeFromDecibel(def.volume) * fadeToKill.GetValue(),
        .pitch = std::exp2(RandomBetween(def.pitchMin, def.pitchMax) / 12),
        .pan = RandomBetween(def.panMin, def.panMax),
        .loop = def.loopCount <= 0,
        .spatialBlend = def.spatialBlend,
        .spatialize = SoundSystem::soundSpatialize.IntValue() > 0 && def.spatialBlend > 0.5f,
        .position = source.Settings().position,
        .minDistance = def.distMin,
        .maxDistance = def.distMax,
        .rolloff = def.rolloffMode,
    });
    source.Play(RandomBetween(def.delayMin, def.delayMax));
}

void SoundEmitter::Kill()
{
    source.Stop();
    repeatCount = 0;
    isPaused = false;
}

void SoundEmitter::Free()
{
    Kill();
    source.Configure({});
    parent.reset();
    playing = false;
    // Handles to the old sound no longer match from here on.
    seqId = FREE;
    fadeToKill.SetValue(1);
}

void SoundEmitter::FollowParent()
{
    if (!parent)
        return;
    // A parent that is set but null was a node that has been destroyed, unlike an empty optional,
    // which means that the sound never followed one.
    if (*parent) {
        source.SetPosition((*parent)->Position());
        return;
    }
    Log::PrintWarning("Soundemitter had its audiosource destroyed. Making a new.");
    parent.reset();
    Kill();
    source.Configure({});
}

void SoundEmitter::Update()
{
    FollowParent();
    if (fadeToKill.IsMoving())
        source.SetVolume(AudioMixer::AmplitudeFromDecibel(soundDef->volume) * fadeToKill.GetValue());
    else if (fadeToKill.GetValue() == 0)
        Kill();

    // The flag keeps a paused sound from being taken for an ended one.
    if (source.IsPlaying() || isPaused)
        return;
    // A count of 3 leads to two restarts here, and the emitter is freed after the third play.
    if (repeatCount > 1) {
        --repeatCount;
        StartSource();
    } else {
        Free();
    }
}

} // namespace movra::core
