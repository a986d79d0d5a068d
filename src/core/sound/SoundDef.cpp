/*
 * Names the mixer groups and forces the values of a sound definition into their ranges.
 */
#include "core/sound/SoundDef.h"

#include <QStringList>

#include <algorithm>

namespace movra::core {

namespace {

// The maximum is clamped first because it then bounds the minimum: in the range 0 to 10, a minimum
// of 12 with a maximum of 5 becomes 5 and 5.
template <class T> void ClampPair(T& minimum, T& maximum, T low, T high)
{
    maximum = std::clamp(maximum, low, high);
    minimum = std::clamp(minimum, low, maximum);
}

} // namespace

QStringList SoundMixerGroupNames()
{
    return {"Music", "SFX", "UI", "Narrative"};
}

void SoundDef::Validate()
{
    volume = std::clamp(volume, -60.0f, 0.0f);
    loopCount = std::clamp(loopCount, 0, 10);
    spatialBlend = std::clamp(spatialBlend, 0.0f, 1.0f);
    ClampPair(distMin, distMax, 0.1f, 100.0f);
    ClampPair(pitchMin, pitchMax, -20.0f, 20.0f);
    ClampPair(delayMin, delayMax, 0.0f, 10.0f);
    ClampPair(repeatMin, repeatMax, 1, 20);
    ClampPair(panMin, panMax, -1.0f, 1.0f);
}

} // namespace movra::core
