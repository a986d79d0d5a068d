/*
 * Connects the account forms to ProfileService. A form's Apply reads its fields and sends a
 * request; the outcome comes back through OnUserProfileUpdate, which a view receives from its
 * injection on, and there the forms clear their fields or show the new name.
 */
#include "guidance/account/AccountViews.h"

#include "core/log/Log.h"
#include "core/texts/TextFieldData.h"
#include "guidance/account/TextIds.h"
#include "ui/inputs/InputFieldError.h"

namespace movra::guidance {

void AccountView::Inject(ProfileService& profileService)
{
    _profileService = &profileService;
    connect(_profileService, &ProfileService::OnUserProfileUpdate, this, &AccountView::ProfileUpdated);
}

void AccountForm::Awake()
{
    connect(_applyButton, &ui::Button::Clicked, this, [this] { Guarded([this] { Apply(); }); });
    // Return clicks the button instead of calling Apply, so both ways pass through the same
    // guarded handler. The fields are looked up once, so one that is added later is not connected.
    for (const ui::InputField* field : findChildren<ui::InputField*>())
        connect(field, &ui::InputField::Submitted, _applyButton, &ui::Button::Click);
}

void AccountForm::ClearFields()
{
    for (ui::InputField* field : findChildren<ui::InputField*>())
        field->SetText({});
}

void ProfileUIBehavior::ProfileUpdated(const QString& userName, const QString& email)
{
    _usernameLabel = userName + '(' + email + ')';
    emit Changed();
}

void SignUpUIBehaviour::Awake()
{
    // The base connects the button and the Return key; without this call the form could not be
    // submitted.
    AccountForm::Awake();
    // The confirmation's own edits hide the word under it; a new first password may have made it untrue as well.
    connect(_password, &ui::InputField::ValueChanged, this,
            [this] { ui::GetComponent<ui::InputFieldError>(*_confirmPassword)->HideError(); });
}

void SignUpUIBehaviour::Apply()
{
    if (_password->Text() == _confirmPassword->Text())
        return Service().RequestSignUp(_email->Text(), _login->Text(), _password->Text());
    core::Log::Print("Passwords are different!");
    ui::GetComponent<ui::InputFieldError>(*_confirmPassword)
        ->ShowError(core::TextFieldData::GetText(TextId::PasswordsDiffer));
}

void PasswordRecoveryUIBehaviour::Apply()
{
    // Only an empty field is stopped here; any other text goes on to the service.
    if (_email->Text().isEmpty())
        core::Log::Print("Email is incorrect!");
    else
        Service().RequestPasswordReset(_email->Text());
}

} // namespace movra::guidance
