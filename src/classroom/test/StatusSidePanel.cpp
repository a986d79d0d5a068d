/*
 * Adds up frame time while the stopwatch runs, and turns it and the counters into display texts.
 * The setters and Tick change plain fields and emit Changed, upon which the bound texts are read
 * again. Pausing only stops the adding, so the stopwatch goes on from the same time.
 */
#include "classroom/test/StatusSidePanel.h"

#include "classroom/model/Durations.h"
#include "classroom/test/TextIds.h"
#include "core/texts/TextFieldData.h"
#include "platform/runtime/FrameLoop.h"

namespace movra::classroom {

namespace {

QString Counted(int count, int textId)
{
    return QString::number(count) + ' ' + core::TextFieldData::GetText(textId).toLower();
}

} // namespace

void StatusSidePanel::ResetTimer()
{
    _timeInSeconds = 0;
    emit Changed();
}

void StatusSidePanel::UpdateQuestionView(int current, int total)
{
    _questionsText = QString("%1/%2").arg(current).arg(total);
    emit Changed();
}

void StatusSidePanel::IncrementCorrect()
{
    ++_correctNum;
    emit Changed();
}

void StatusSidePanel::IncrementIncorrect()
{
    ++_incorrectNum;
    emit Changed();
}

void StatusSidePanel::Reset()
{
    // The counts are cleared first, because the Changed sent by ResetTimer announces them as well.
    // The question text is left as it is.
    _correctNum = _incorrectNum = 0;
    PauseTimer();
    ResetTimer();
}

QString StatusSidePanel::Stopwatch() const
{
    // The cast drops the fraction, so 59.9 seconds still count as 59.
    return StopwatchText(static_cast<qint64>(_timeInSeconds));
}

QString StatusSidePanel::CorrectText() const
{
    return Counted(_correctNum, TextId::CorrectCount);
}

QString StatusSidePanel::IncorrectText() const
{
    return Counted(_incorrectNum, TextId::IncorrectCount);
}

void StatusSidePanel::Tick()
{
    if (!_isTimerOn)
        return;
    _timeInSeconds += FrameLoop::Instance().DeltaTime();
    emit Changed();
}

} // namespace movra::classroom
