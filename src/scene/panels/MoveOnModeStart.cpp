#include "scene/panels/MoveOnModeStart.h"

#include "platform/runtime/FrameLoop.h"
#include "scene/modes/ModeStarter.h"

namespace movra::scene {

void MoveOnModeStart::Inject(ModeStarter& modeStarter)
{
    connect(&modeStarter, &ModeStarter::ModeLoaded, this, &MoveOnModeStart::Animate);
}

void MoveOnModeStart::Animate()
{
    _animationStartTime = FrameLoop::Instance().Time(Clock::Real);
    _tween = Tween::Between(this, _offset, _move, _animationTime, [this](QPointF offset) { SetOffset(offset); });
}

void MoveOnModeStart::Tick()
{
    // Scene time lags during the slow first frames of a course; the item arrives on time all the same.
    if (_animationStartTime && FrameLoop::Instance().Time(Clock::Real) - *_animationStartTime > _animationTime) {
        _tween.Complete();
        SetEnabled(false);
    }
}

void MoveOnModeStart::SetOffset(QPointF offset)
{
    _offset = offset;
    emit Changed();
}

} // namespace movra::scene
