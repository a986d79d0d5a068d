/*
 * Button clicks, finished edits and outside calls all go through SetNum(), which wraps the number
 * and rewrites the field.
 */
#include "classroom/widgets/MyCounter.h"

namespace movra::classroom {

void MyCounter::Awake()
{
    connect(_upButton, &ui::Button::Clicked, this, [this] { SetNum(_current + 1); });
    connect(_downButton, &ui::Button::Clicked, this, [this] { SetNum(_current - 1); });
    connect(_inputComponent, &MyInputComponent::OnInputDeselect, this, &MyCounter::TakeTyped);
    connect(_inputComponent, &MyInputComponent::OnSubmitEvent, this, &MyCounter::TakeTyped);
}

void MyCounter::SetNum(int number)
{
    // The added limit lifts a negative remainder into range: with 60, -1 becomes 59, while 60
    // becomes 0.
    _current = (number % _limitExclusive + _limitExclusive) % _limitExclusive;
    _inputComponent->SetText(QString::asprintf("%02d", _current));
}

void MyCounter::TakeTyped(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // Text that is not an integer is replaced by the current number.
    SetNum(isNumber ? number : _current);
}

} // namespace movra::classroom
