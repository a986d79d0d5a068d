#pragma once

#include "platform/audio/Voice.h"

#include <QList>

namespace movra::core {

enum class SoundMixerGroup { Music, SFX, UI, Narrative };

/// The mixer's groups, in the order of SoundMixerGroup.
QStringList SoundMixerGroupNames();

/// How a sound is played. Each start picks a clip and draws its pitch, delay and pan anew.
struct SoundDef
{
    QString name;
    std::vector<AudioClipPtr> clips;
    /// In decibels.
    float volume = -6;
    float distMin = 1.5f;
    float distMax = 30;
    /// In semitones.
    float pitchMin = 0;
    float pitchMax = 0;
    /// 0 or less loops until stopped.
    int loopCount = 1;
    /// In seconds.
    float delayMin = 0;
    float delayMax = 0;
    /// How often it plays in a row: up to but not including the maximum.
    int repeatMin = 1;
    int repeatMax = 1;
    SoundMixerGroup soundGroup = SoundMixerGroup::Music;
    float spatialBlend = 1;
    float panMin = 0;
    float panMax = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Linear;

    /// Brings edited values into their ranges, and lowers each minimum that exceeds its maximum.
    void Validate();
};

using SoundDefPtr = std::shared_ptr<const SoundDef>;

} // namespace movra::core
