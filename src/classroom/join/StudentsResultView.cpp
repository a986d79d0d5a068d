/*
 * Turns the seconds into stopwatch text once, in SetResults, and announces score and time together
 * with a single Changed.
 */
#include "classroom/join/StudentsResultView.h"

#include "classroom/model/Durations.h"

namespace movra::classroom {

void StudentsResultView::Awake()
{
    connect(_disconnectButton, &ui::Button::Clicked, this, &StudentsResultView::OnDisconnectButtonClickEvent);
}

void StudentsResultView::SetResults(int score, qint64 seconds)
{
    _score = score;
    _timeText = StopwatchText(seconds);
    emit Changed();
}

} // namespace movra::classroom
