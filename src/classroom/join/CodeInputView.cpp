/*
 * Couples the code field to its button: the field's OnFull switches the button, and submitting in
 * the field clicks it.
 */
#include "classroom/join/CodeInputView.h"

namespace movra::classroom {

void CodeInputView::Awake()
{
    connect(_pinInput, &PinInput::OnFull, _button, &ui::Button::SetInteractable);
    connect(_pinInput, &PinInput::OnSubmitEvent, _button, &ui::Button::Click);
    connect(_button, &ui::Button::Clicked, this, [this] {
        // The lock follows the signal, so the outcome has to arrive after the listeners return, or
        // its unlocking would be undone.
        emit OnButtonClickEvent(_pinInput->GetInput());
        _pinInput->SetInteractable(false);
        _button->SetInteractable(false);
    });
}

void CodeInputView::OnEnable()
{
    _pinInput->Reset();
    _pinInput->SetInteractable(true);
    _pinInput->Select();
    _button->SetInteractable(false);
}

void CodeInputView::SetInputCorrectState(bool correct, const QString& reason)
{
    _pinInput->SetInteractable(true);
    _pinInput->Select();
    _button->SetInteractable(true);
    if (!correct)
        _pinInput->SetIncorrectMessage(reason);
}

} // namespace movra::classroom
