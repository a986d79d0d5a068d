/*
 * Connects an input field to address validation and to the stored users. `Awake` fills the history
 * and the field from `Personalization`, then passes the history's add, delete and select signals
 * back to it. Edits go through `InputFieldValueChange`, which updates the error display before it
 * reports the value.
 */
#include "ui/profiles/InputFieldEmail.h"

#include "core/mail/EmailSender.h"
#include "core/texts/TextFieldData.h"
#include "ui/profiles/Personalization.h"
#include "ui/profiles/TextIds.h"

#include <QRegularExpression>

namespace movra::ui {

bool InputFieldEmail::Validate(const QString& value)
{
    // Any last label of two characters or more, so that addresses under the newer top-level domains pass.
    static const QRegularExpression pattern(R"(^[\w.!#$%&'*+/=?^`{|}~-]+@[\w-]+(\.[\w-]+)*\.[\w-]{2,}$)",
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(value).hasMatch();
}

QString InputFieldEmail::PlaceholderAddress()
{
    return core::EmailSender::PlaceholderAddress();
}

void InputFieldEmail::Awake()
{
    _history = GetComponent<InputFieldHistory>(Own());
    _error = GetComponent<InputFieldError>(Own());

    QStringList addresses;
    for (const auto& user : Personalization::AllUsers())
        addresses.append(user->Email);
    _history->Init(addresses);
    _history->InputValidation = &Validate;
    _error->ResetAfterInputChange = false;
    if (const auto user = Personalization::ActiveUser())
        _history->SetValue(user->Email);

    // A change writes the profile file and may throw, and an exception must not travel through a
    // Qt signal.
    const auto guarded = [](void (*change)(const QString&)) {
        return [change](const QString& email) { Guarded([&] { change(email); }); };
    };
    // Connected after the field has been filled, so the stored address is not handled here as an
    // edit.
    connect(&Own(), &InputField::ValueChanged, this, [this] { InputFieldValueChange(GetValue()); });
    connect(_history, &InputFieldHistory::OnOptionAdd, this, guarded(&Personalization::AddUser));
    connect(_history, &InputFieldHistory::OnOptionDelete, this, guarded(&Personalization::DeleteUser));
    connect(_history, &InputFieldHistory::OnOptionSelect, this, guarded(&Personalization::ChangeActiveUser));
}

void InputFieldEmail::Start()
{
    if (_requireEmailOnStart)
        InputFieldValueChange(GetValue());
}

void InputFieldEmail::InputFieldValueChange(const QString& value)
{
    const bool valid = Validate(value);
    // An empty value never validates; it is reported as missing only when an address is required
    // from the start, and otherwise as invalid.
    if (valid)
        _error->HideError();
    else
        _error->ShowError(core::TextFieldData::GetText(value.isEmpty() && _requireEmailOnStart ? TextId::EmailRequired
                                                                                               : TextId::EmailInvalid));
    emit OnValueChange(value, valid);
}

} // namespace movra::ui
