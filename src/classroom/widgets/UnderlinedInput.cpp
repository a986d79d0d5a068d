/*
 * Passes the input field's signals on as the widget's own events and keeps the underline and error
 * line in step with them. The derived fields build on OnValueChangedEvent, so their Awake() must
 * call the base's, which makes the connections behind it.
 */
#include "classroom/widgets/UnderlinedInput.h"

namespace movra::classroom {

void UnderlinedInput::Awake()
{
    connect(_inputField, &ui::InputField::Submitted, this, &UnderlinedInput::OnSubmitEvent);
    connect(_inputField, &ui::InputField::ValueChanged, this, [this](const QString& text) {
        // Cleared before the event goes out, so an error that a slot shows in answer to the new
        // text stays.
        ClearMessage();
        emit OnValueChangedEvent(text);
    });
    connect(_inputField, &ui::InputField::Selected, this, [this] {
        SetBorder(Selected);
        emit OnInputSelect(GetInput());
    });
    connect(_inputField, &ui::InputField::Deselected, this, [this] {
        SetBorder(Deselected);
        emit OnInputDeselect(GetInput());
    });
}

void UnderlinedInput::ClearMessage()
{
    _message.clear();
    SetBorder(_inputField->IsSelected() ? Selected : Deselected);
}

void UnderlinedInput::ShowError(const QString& message)
{
    _message = message;
    SetBorder(Incorrect);
}

// Changed also announces the message, so callers set `_message` first, and it is emitted even when
// the border stays the same.
void UnderlinedInput::SetBorder(Border border)
{
    _bottomBorder = border;
    emit Changed();
}

void PinInput::Awake()
{
    UnderlinedInput::Awake();
    connect(this, &PinInput::OnValueChangedEvent, this, [this](const QString& text) {
        // Stored before Changed, because Texts() reads it. With three slots, "12" shows as "12_"
        // and reports false; "123" reports true.
        _typed = text;
        emit Changed();
        emit OnFull(text.size() == _slotCount);
    });
}

void PinInput::Reset()
{
    SetText("");
    ClearMessage();
}

void MyInputComponent::Awake()
{
    UnderlinedInput::Awake();
    connect(this, &MyInputComponent::OnValueChangedEvent, this,
            [this](const QString& text) { emit OnInputHasTextEvent(!text.isEmpty()); });
}

} // namespace movra::classroom
