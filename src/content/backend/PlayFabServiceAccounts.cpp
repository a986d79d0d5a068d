/*
 * Carries out the account operations that the user starts. Login, ResetPassword and SignUp wrap
 * their request in a function and hand it to Report, which runs it, logs a failure and calls the
 * caller back. A user's login also links this device to the account, and LogOut removes that link
 * and drops the ticket.
 */
#include "content/backend/PlayFabClient.h"
#include "content/backend/PlayFabService.h"
#include "core/log/Log.h"
#include "platform/system/IDevice.h"

#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>

namespace movra::content {

using core::Log;

namespace {

using OnSuccess = IAuthenticationProvider::OnSuccess;
using OnError = IAuthenticationProvider::OnError;

// Wants exactly one @ with text on both sides and no blanks: "ann@host" is an address, "ann" and
// "a@b@c" are user names.
bool IsEmail(const QString& login)
{
    static const QRegularExpression address(R"(^[^@\s]+@[^@\s]+$)");
    return address.match(login).hasMatch();
}

/// Runs an account operation and tells its caller how it ended.
Task<> Report(std::function<Task<>()> operation, QPointer<const QObject> caller, OnSuccess onSuccess, OnError onError)
{
    std::optional<QString> failure;
    try {
        co_await operation();
    } catch (const PlayFabError& error) {
        Log::Print(error.Report);
        failure = error.Message();
    } catch (const Error& error) {
        Log::Print(error.Message());
        failure = error.Message();
    }
    // The callbacks run outside the try, so an error of theirs is not taken for a failure of the
    // operation. QPointer turns null when the caller is destroyed during the wait; a caller given
    // as null gets no callback either.
    if (caller && failure && onError)
        onError(*failure);
    else if (caller && !failure && onSuccess)
        onSuccess();
}

Task<> WithoutResult(Task<Json> request)
{
    co_await request;
}

Task<> LogRefusal(Task<Json> request)
{
    try {
        co_await request;
    } catch (const PlayFabError& error) {
        Log::Print(error.Message());
    }
}

} // namespace

void PlayFabService::Login(const QString& login, const QString& password, const QObject* caller, OnSuccess onSuccess,
                           OnError onError)
{
    const auto send = [=, this] { return LoginUser(login, password); };
    Spawn(this, Report(send, caller, std::move(onSuccess), std::move(onError)));
}

void PlayFabService::LogOut()
{
    // Runs on leaving the function, after Call has taken its copy of the ticket, so the unlink
    // request is still authorised. It also runs when Call throws.
    const auto forget = qScopeGuard([this] { _client.ForgetAllCredentials(); });
    Spawn(this, LogRefusal(_client.Call("UnlinkCustomID", {{"CustomId", _device.UniqueId()}})));
}

void PlayFabService::ResetPassword(const QString& email, const QObject* caller, OnSuccess onSuccess, OnError onError)
{
    const Json fields = {{"Email", email}};
    // Sent as a guest, since someone who has lost the password cannot log in first.
    const auto send = [=, this] { return WithoutResult(_client.CallAsGuest("SendAccountRecoveryEmail", fields)); };
    Spawn(this, Report(send, caller, std::move(onSuccess), std::move(onError)));
}

void PlayFabService::SignUp(const QString& login, const QString& email, const QString& password, const QObject* caller,
                            OnSuccess onSuccess, OnError onError)
{
    const Json fields = {{"Email", email}, {"Password", password}, {"Username", login}};
    // The name and password are added to the player whose ticket is held, so the device must be
    // logged in already; without a ticket `onError` gets the message.
    const auto send = [=, this] { return WithoutResult(_client.Call("AddUsernamePassword", fields)); };
    Spawn(this, Report(send, caller, std::move(onSuccess), std::move(onError)));
}

bool PlayFabService::IsLoggedIn() const
{
    // A device's own account has a ticket but no e-mail address. After a logout the address is
    // still there but the ticket is gone, so both are tested.
    return _client.IsClientLoggedIn() && !_email.isEmpty();
}

Task<> PlayFabService::LoginUser(QString login, QString password)
{
    const bool isEmail = IsEmail(login);
    const Json fields = {{isEmail ? "Email" : "Username", login}, {"Password", password}};
    const QString operation = isEmail ? "LoginWithEmailAddress" : "LoginWithPlayFab";
    co_await SendLogin(operation, fields);
    // Started only after SendLogin, because the link must be made with the new account's ticket.
    // It is not awaited: a refused link is logged and the login still counts as a success.
    Spawn(this, LinkCustomIdOnLogin());
}

Task<> PlayFabService::LinkCustomIdOnLogin()
{
    const Json fields = {{"CustomId", _device.UniqueId()}};
    try {
        co_await _client.Call("LinkCustomID", fields);
        Log::Print("Linked this device's Custom Id to " + _username);
    } catch (const PlayFabError& error) {
        Log::Print("Cannot link custom id: " + error.Message());
    }
}

} // namespace movra::content
