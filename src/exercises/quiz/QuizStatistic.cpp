/*
 * Turns the begin, end and abort events of the quiz into a start time, and on each tick turns that
 * time into the text shown by the widget.
 */
#include "exercises/quiz/QuizStatistic.h"

#include "exercises/quiz/QuizTest.h"
#include "platform/runtime/FrameLoop.h"

#include <QTime>

namespace movra::exercises {

void QuizStatistic::Awake()
{
    connect(&QuizTest::Events(), &QuizEvents::OnBegin, this, [this](const QuizQuestions& questions) {
        if (questions.size() >= 2)
            SetStartTime(FrameLoop::Instance().Time(Clock::Real));
    });
    for (const auto over : {&QuizEvents::OnEnd, &QuizEvents::OnAbort})
        connect(&QuizTest::Events(), over, this, [this] { SetStartTime(std::nullopt); });
}

void QuizStatistic::Tick()
{
    QString text;
    if (_startTime) {
        // The cast drops the fraction, so 75.9 seconds show as 01:15.
        const int elapsed = static_cast<int>(FrameLoop::Instance().Time(Clock::Real) - *_startTime);
        text = QTime(0, 0).addSecs(elapsed).toString("mm:ss");
    }
    // Ticks come far more often than the text changes, so `Changed` goes out only for a new text.
    if (std::exchange(_timer, text) != text)
        emit Changed();
}

void QuizStatistic::SetStartTime(std::optional<double> startTime)
{
    _startTime = startTime;
    // Ticking at once shows or empties the text without waiting for the next tick.
    Tick();
}

} // namespace movra::exercises
