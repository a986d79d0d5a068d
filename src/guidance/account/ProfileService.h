#pragma once

#include "content/backend/IAuthenticationProvider.h"

#include <QObject>

namespace movra::ui {
class WindowFactory;
}

namespace movra::guidance {

/// Carries out what the account's views ask for, and tells the user how it went.
class ProfileService : public QObject
{
    Q_OBJECT

public:
    ProfileService(content::IAuthenticationProvider& provider, ui::WindowFactory& windowFactory)
        : _provider(provider), _windowFactory(windowFactory)
    {}

    /// `login` is an e-mail address or a user name.
    void RequestLogin(const QString& login, const QString& password);
    void RequestSignUp(const QString& email, const QString& userName, const QString& password);
    void RequestPasswordReset(const QString& email);
    void RequestLogOut();

    bool IsLoggedIn() const { return _provider.IsLoggedIn(); }
    QString GetUserDisplayName() const { return _provider.GetUsername(); }
    QString GetEmail() const { return _provider.GetEmail(); }
    void UpdateProfile();

signals:
    void OnError(const QString& message);
    /// Both are empty while nobody is signed in.
    void OnUserProfileUpdate(const QString& userName, const QString& email);

private:
    void OnLoginSuccess();
    void OnLoginError(const QString& message);
    void OnSignUpSuccess();
    void OnSignUpError(const QString& message);
    void OnResetSuccess();
    void OnResetError(const QString& message);
    void ShowMessage(const QString& message, int titleId, std::function<void()> onClose = {});

    content::IAuthenticationProvider& _provider;
    ui::WindowFactory& _windowFactory;
};

} // namespace movra::guidance
