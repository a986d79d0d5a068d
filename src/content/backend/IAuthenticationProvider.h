#pragma once

#include <QString>

#include <functional>

class QObject;

namespace movra::content {

/// The user's account at the back end. An operation calls exactly one of its two callbacks, unless that one is empty
/// or `caller` has been destroyed by then.
class IAuthenticationProvider
{
public:
    using OnSuccess = std::function<void()>;
    using OnError = std::function<void(const QString& message)>;

    virtual ~IAuthenticationProvider() = default;

    /// `login` is an e-mail address or a user name.
    virtual void Login(const QString& login, const QString& password, const QObject* caller, OnSuccess onSuccess,
                       OnError onError) = 0;
    /// Unlinks the device from the account. Throws when nobody is logged in.
    virtual void LogOut() = 0;
    virtual void ResetPassword(const QString& email, const QObject* caller, OnSuccess onSuccess, OnError onError) = 0;
    /// Registers the device's account. IsLoggedIn stays false until the next login.
    virtual void SignUp(const QString& login, const QString& email, const QString& password, const QObject* caller,
                        OnSuccess onSuccess, OnError onError) = 0;

    /// Of the last login, also after a logout.
    virtual QString GetUsername() const = 0;
    virtual QString GetEmail() const = 0;

    /// Whether a registered account is logged in, not merely the device's.
    virtual bool IsLoggedIn() const = 0;
};

} // namespace movra::content
