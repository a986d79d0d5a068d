/*
 * Stores the drawing settings and emits Changed after every call, even when the value stays the
 * same.
 */
#include "platform/system/IDisplay.h"

#include <algorithm>

namespace movra {

void IDisplay::SetQualityLevel(int level)
{
    // High quality is the smaller number, so it is the lower bound: -1 becomes 0 and 5 becomes 1.
    _qualityLevel = std::clamp(level, HIGH_QUALITY, LOW_QUALITY);
    emit Changed();
}

void IDisplay::SetRenderScale(double scale)
{
    _renderScale = scale;
    emit Changed();
}

void IDisplay::SetTargetFrameRate(int framesPerSecond)
{
    _targetFrameRate = framesPerSecond;
    emit Changed();
}

} // namespace movra
