/*
 * Plays a clip by writing its curves to the target nodes at each animation step of the frame loop.
 * Advance moves the time on and calls Sample, which poses the nodes and remembers the time it
 * posed.
 */
#include "platform/timeline/LegacyAnimation.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/world/Node.h"

#include <algorithm>

namespace movra {

LegacyAnimation::LegacyAnimation(std::optional<LegacyClip> clip, const std::vector<Node*>& targets)
    : _clip(std::move(clip)), _targets(targets.begin(), targets.end())
{
    FrameLoop& loop = FrameLoop::Instance();
    connect(&loop, &FrameLoop::AnimationStep, this, [this, &loop] { Advance(loop.DeltaTime()); });
}

LegacyAnimation::~LegacyAnimation() = default;

void LegacyAnimation::Sample(double seconds)
{
    if (!_clip)
        return;
    for (const Curve& curve : _clip->track->curves) {
        // A curve whose target is null is skipped; the others still apply.
        if (Node* node = _targets.at(curve.target))
            curve.Apply(*node, seconds);
    }
    _posedTime = seconds;
}

void LegacyAnimation::Advance(double seconds)
{
    if (!_playing || !IsLive())
        return;
    // With a length of 2.0, a time of 1.9 and a step of 0.2 stop at 2.0. The next step finds that
    // time already posed and leaves the nodes alone.
    _time = std::min(_time + seconds * _speed, _clip->Length());
    if (_time != _posedTime)
        Sample(_time);
}

} // namespace movra
