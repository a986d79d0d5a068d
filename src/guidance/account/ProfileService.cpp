/*
 * Passes account requests to the authentication provider and turns its callbacks into log lines,
 * message windows and signals. Each request except the log-out hands over a success and an error
 * handler. Changes of the account end in UpdateProfile, whose signal the views follow. The account
 * itself is not stored here but read from the provider each time.
 */
#include "guidance/account/ProfileService.h"

#include "core/log/Log.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "guidance/account/TextIds.h"
#include "ui/message/CustomWindow.h"

namespace movra::guidance {

using core::Log;
using core::TextFieldData;

void ProfileService::RequestLogin(const QString& login, const QString& password)
{
    _provider.Login(login, password, this, std::bind_front(&ProfileService::OnLoginSuccess, this),
                    std::bind_front(&ProfileService::OnLoginError, this));
}

void ProfileService::RequestSignUp(const QString& email, const QString& userName, const QString& password)
{
    // The provider takes the user name before the address, the reverse of this method's own order.
    // All three are strings, so the compiler would not notice a swap.
    _provider.SignUp(userName, email, password, this, std::bind_front(&ProfileService::OnSignUpSuccess, this),
                     std::bind_front(&ProfileService::OnSignUpError, this));
}

void ProfileService::RequestPasswordReset(const QString& email)
{
    _provider.ResetPassword(email, this, std::bind_front(&ProfileService::OnResetSuccess, this),
                            std::bind_front(&ProfileService::OnResetError, this));
}

void ProfileService::RequestLogOut()
{
    // This has to come before UpdateProfile, which asks the provider whether somebody is still
    // signed in.
    _provider.LogOut();
    Log::Print("[ProfileService][LogOut]: SUCCESS!");
    UpdateProfile();
}

void ProfileService::UpdateProfile()
{
    if (IsLoggedIn())
        emit OnUserProfileUpdate(GetUserDisplayName(), GetEmail());
    else
        emit OnUserProfileUpdate({}, {});
}

void ProfileService::OnLoginSuccess()
{
    Log::Print("[ProfileService][Login]: SUCCESS!");
    UpdateProfile();
}

void ProfileService::OnLoginError(const QString& message)
{
    Log::Print("[ProfileService][Login][Error]: " + message);
    emit OnError(message);
    // The window shows a general text; the provider's own message goes to the log and to OnError.
    ShowMessage(TextFieldData::GetText(TextId::SignInFailed), TextId::Error);
}

void ProfileService::OnSignUpSuccess()
{
    Log::Print("[ProfileService][SignUp]: SUCCESS!");
    UpdateProfile();
}

void ProfileService::OnSignUpError(const QString& message)
{
    Log::Print("[ProfileService][SignUp][Error]: " + message);
    emit OnError(message);
    // Unlike after a failed login, the user sees the provider's message itself.
    ShowMessage(message, TextId::Error);
}

void ProfileService::OnResetSuccess()
{
    Log::Print("[ProfileService][PasswordReset]: SUCCESS!");
    // The update waits until the window is closed. It makes ProfileTabsController leave the
    // recovery tab, which would otherwise happen behind the message.
    ShowMessage(TextFieldData::GetText(TextId::RecoveryMailSent), TextId::PasswordRecovery,
                [this] { UpdateProfile(); });
}

void ProfileService::OnResetError(const QString& message)
{
    Log::Print("[ProfileService][PasswordReset][Error]: " + message);
    // The message is captured by value, because the reference may no longer be valid when the user
    // closes the window.
    ShowMessage(TextFieldData::GetText(TextId::RecoveryMailFailed), TextId::PasswordRecovery,
                [this, message] { emit OnError(message); });
}

void ProfileService::ShowMessage(const QString& message, int titleId, std::function<void()> onClose)
{
    // An empty onClose stands for nothing to do afterwards, as with the login and sign-up errors.
    ui::CreateCustomWindow(_windowFactory, {.Title = TextFieldData::GetText(titleId),
                                            .Text = message,
                                            .Buttons = {{.Label = "OK", .MainButton = true}},
                                            .OnCloseEvent = std::move(onClose)});
}

} // namespace movra::guidance
