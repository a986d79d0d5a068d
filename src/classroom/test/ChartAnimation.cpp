/*
 * Shows the number of answers at once, then moves the bar's height towards its target in small
 * timed steps.
 */
#include "classroom/test/ChartAnimation.h"

#include "platform/runtime/Async.h"

namespace movra::classroom {

namespace {

constexpr double ONE_STEP_TIME = 0.01;
constexpr double MEASURE_ERROR = 0.1;

} // namespace

void ChartAnimation::SetColor(const QColor& color)
{
    _color = color;
    emit Changed();
}

Task<> ChartAnimation::Play(double fraction, int count)
{
    _studentsAnswered = QString::number(count);
    emit Changed();

    const double target = _minHeight + (_maxHeight - _minHeight) * fraction;
    const int steps = static_cast<int>(_animationTime / ONE_STEP_TIME);
    // Each step covers a growing part of the remaining way: of 100 steps, step 0 moves nothing and
    // step 50 covers 50/101. Within MEASURE_ERROR the height is set to the target itself, which
    // lets the exact comparison end the loop.
    for (int step = 0; step < steps && height() != target; ++step) {
        co_await Delay(ONE_STEP_TIME);
        const double next = height() + (target - height()) * step / (steps + 1);
        setHeight(std::abs(target - next) <= MEASURE_ERROR ? target : next);
    }
}

} // namespace movra::classroom
