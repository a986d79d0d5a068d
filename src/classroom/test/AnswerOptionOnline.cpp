/*
 * Locks the option against clicks and passes its colour and its result on to the chart, whose rise
 * runs as a separate task.
 */
#include "classroom/test/AnswerOptionOnline.h"

#include "platform/runtime/Async.h"

namespace movra::classroom {

void AnswerOptionOnline::SetColor(const QColor& color)
{
    AnswerOption::SetColor(color);
    _chartAnimation->SetColor(color);
}

void AnswerOptionOnline::PlayChartRise(int studentsAnswered, double answersPercantage, Duration delay)
{
    Spawn(this, RiseAfter(delay, answersPercantage, studentsAnswered));
}

void AnswerOptionOnline::Start()
{
    AnswerOption::Start();
    SetInteractable(false);
}

Task<> AnswerOptionOnline::RiseAfter(Duration delay, double fraction, int count)
{
    // The wait comes before the chart is touched, so its number stays hidden too until the bar's
    // turn.
    co_await Delay(delay);
    co_await _chartAnimation->Play(fraction, count);
}

} // namespace movra::classroom
