/*
 * Counts down from the time given to Begin, frame by frame, and reports the end through
 * OnComplete.
 */
#include "classroom/test/TimerView.h"

#include "classroom/model/Durations.h"
#include "platform/runtime/FrameLoop.h"

namespace movra::classroom {

namespace {

constexpr double LITTLE_TIME_STARTS_AT = 6;

} // namespace

void TimerView::Begin(double seconds)
{
    _paused = false;
    _totalSeconds = _secondsLeft = seconds;
    emit Changed();
}

QString TimerView::Timer() const
{
    return DurationText(static_cast<qint64>(_secondsLeft));
}

double TimerView::Fill() const
{
    // Clear sets the total to 0, which must not become a divisor.
    return _totalSeconds > 0 ? _secondsLeft / _totalSeconds : 0;
}

bool TimerView::IsLittleTimeMode() const
{
    return _secondsLeft <= LITTLE_TIME_STARTS_AT;
}

void TimerView::Tick()
{
    // Once the time has reached 0 this returns early, so the end is announced once for each Begin,
    // and a start at 0 announces nothing.
    if (_paused || _secondsLeft <= 0)
        return;
    _secondsLeft -= FrameLoop::Instance().DeltaTime();
    emit Changed();
    if (_secondsLeft <= 0)
        Complete();
}

} // namespace movra::classroom
