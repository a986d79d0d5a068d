/*
 * Each change is stored first and then announced with Changed, on which the QML bindings read the
 * new values.
 */
#include "classroom/widgets/TextWidgets.h"

#include "platform/runtime/FrameLoop.h"

namespace movra::classroom {

void StatusView::Show(const QString& text, bool isWarning)
{
    _message = text;
    _isWarning = isWarning;
    // Replaces the previous registration, so the time counts from the last message: shown at 0 s
    // and again at 6 s, the line clears at 16 s.
    _clearing = FrameLoop::Instance().After(10s, Clock::Scene, [this] { Clear(); });
    emit Changed();
}

void StatusView::Clear()
{
    _message.clear();
    emit Changed();
}

void CounterView::Increment()
{
    ++_number;
    emit Changed();
}

void CounterView::Decrement()
{
    --_number;
    emit Changed();
}

void CommandButtonView::SetText(const QString& name, const QString& description)
{
    _name = name;
    _description = description;
    emit Changed();
}

void BuildLogger::AddText(const QString& text)
{
    _lines += '\n' + text;
    emit Changed();
}

} // namespace movra::classroom
