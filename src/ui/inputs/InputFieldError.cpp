/*
 * Switches the error of a field on and off, and remembers which controls it disabled so that
 * switching off enables them again.
 */
#include "ui/inputs/InputFieldError.h"

namespace movra::ui {

void InputFieldError::Awake()
{
    connect(&Own(), &InputField::ValueChanged, this, [this] {
        if (ResetAfterInputChange && _shown)
            HideError();
    });
}

void InputFieldError::ShowError(const QString& message, const QList<Selectable*>& itemsToDisable)
{
    // Set before the mode, so the Changed that follows announces text and state together. Hiding
    // leaves the text in place.
    _message = message;
    SetErrorMode(true, itemsToDisable);
}

void InputFieldError::SetErrorMode(bool error, const QList<Selectable*>& itemsToDisable)
{
    _shown = error;
    if (error) {
        for (auto* item : itemsToDisable) {
            item->SetInteractable(false);
            _disabledItems.append(item);
        }
    } else {
        for (const auto& item : std::exchange(_disabledItems, {})) {
            if (item)
                item->SetInteractable(true);
        }
    }
    emit Changed();
}

} // namespace movra::ui
