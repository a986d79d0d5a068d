/*
 * Sends a typed name out through a signal and locks the field and the button until SetReadyStatus
 * or SetIncorrectMessage unlocks them. While the student types, UpdateSuggestion compares the text
 * with the stored name, and the suggestion button fills that name in whole.
 */
#include "classroom/join/NameInputView.h"

#include "platform/system/IPreferences.h"

namespace movra::classroom {

void NameInputView::Awake()
{
    connect(_inputComponent, &MyInputComponent::OnInputHasTextEvent, _button, &ui::Button::SetInteractable);
    connect(_inputComponent, &MyInputComponent::OnSubmitEvent, _button, &ui::Button::Click);
    connect(_inputComponent, &MyInputComponent::OnValueChangedEvent, this, &NameInputView::UpdateSuggestion);
    // Selecting the field takes back a ready status, so the button works again as soon as the
    // field holds text.
    connect(_inputComponent, &MyInputComponent::OnInputSelect, this, [this](const QString& text) {
        SetReadyStatus(false);
        UpdateSuggestion(text);
    });
    connect(_suggestionButton, &ui::Button::Clicked, this,
            [this] { _inputComponent->SetText(_preferences->GetString(PLAYER_NAME_KEY)); });
    connect(_button, &ui::Button::Clicked, this, [this] {
        emit OnNameInputButtonClickEvent(_inputComponent->GetInput());
        _button->SetInteractable(false);
        _inputComponent->SetInteractable(false);
        _suggestion.clear();
        emit Changed();
    });
}

void NameInputView::OnEnable()
{
    _suggestion.clear();
    SetReadyStatus(false);
    _inputComponent->Select();
}

void NameInputView::SetReadyStatus(bool ready)
{
    _ready = ready;
    emit Changed();
    _inputComponent->SetInteractable(true);
    _button->SetInteractable(!ready && !_inputComponent->GetInput().isEmpty());
    // Only a ready status stores the name, so one that the host refuses is not offered later.
    if (ready)
        _preferences->SetString(PLAYER_NAME_KEY, _inputComponent->GetInput());
}

void NameInputView::SetIncorrectMessage()
{
    SetReadyStatus(false);
    _inputComponent->Select();
    _inputComponent->SetIncorrectMessage();
}

void NameInputView::UpdateSuggestion(const QString& text)
{
    const QString stored = _preferences->GetString(PLAYER_NAME_KEY);
    // With "Marina" stored, "Mar" and an empty field fit. "Marina" does not, as nothing is left to
    // complete, nor does "mar", as case counts.
    const bool fits = !stored.trimmed().isEmpty() && text.size() < stored.size() && stored.startsWith(text);
    _suggestion = fits ? stored : QString();
    emit Changed();
}

} // namespace movra::classroom
