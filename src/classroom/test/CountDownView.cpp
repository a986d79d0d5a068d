/*
 * Subtracts the frame time from a running total and shows it rounded up, until it reaches 0 and
 * the end is announced.
 */
#include "classroom/test/CountDownView.h"

#include "platform/runtime/FrameLoop.h"

namespace movra::classroom {

void CountDownView::Begin(double seconds)
{
    SetSecondsLeft(seconds);
    setVisible(true);
    emit OnBegin(seconds);
}

void CountDownView::Tick()
{
    SetSecondsLeft(_secondsLeft - FrameLoop::Instance().DeltaTime());
    if (_secondsLeft > 0)
        return;
    setVisible(false);
    emit OnCoplete();
}

void CountDownView::SetSecondsLeft(double seconds)
{
    _secondsLeft = seconds;
    // Rounding up shows 2.3 as 3, and keeps 1 on screen until the time is really over.
    const int shown = static_cast<int>(std::ceil(seconds));
    if (std::exchange(_timer, shown) != shown)
        emit Changed();
}

} // namespace movra::classroom
