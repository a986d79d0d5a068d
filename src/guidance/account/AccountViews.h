#pragma once

#include "guidance/account/ProfileService.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"

namespace movra::guidance {

/// The base of the account panel's views, which follow the account whether they are shown or not.
class AccountView : public Widget
{
    Q_OBJECT
    QML_ANONYMOUS
    MOVRA_INJECT(Widget)

public:
    void Inject(ProfileService& profileService);

protected:
    ProfileService& Service() const { return *_profileService; }
    virtual void ProfileUpdated(const QString&, const QString&) {}

private:
    ProfileService* _profileService = nullptr;
};

/// A tab with one thing to do, by its button or by Return in any of its fields.
class AccountForm : public AccountView
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(movra::ui::Button* applyButton MEMBER _applyButton)

protected:
    void Awake() override;
    virtual void Apply() = 0;
    void ClearFields();

private:
    QPointer<ui::Button> _applyButton;
};

/// Names the account that is signed in, and signs out.
class ProfileUIBehavior : public AccountForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString usernameLabel MEMBER _usernameLabel NOTIFY Changed)

    void OnEnable() override { ProfileUpdated(Service().GetUserDisplayName(), Service().GetEmail()); }
    void ProfileUpdated(const QString& userName, const QString& email) override;
    void Apply() override { Service().RequestLogOut(); }

    QString _usernameLabel;
};

/// Signs in with a user name or an address.
class SignInUIBehavior : public AccountForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputField* loginInputField MEMBER _login)
    Q_PROPERTY(movra::ui::InputField* passwordInputField MEMBER _password)

    void ProfileUpdated(const QString&, const QString&) override { ClearFields(); }
    void Apply() override { Service().RequestLogin(_login->Text(), _password->Text()); }

    QPointer<ui::InputField> _login;
    QPointer<ui::InputField> _password;
};

/// Creates an account, when the password is typed twice alike.
class SignUpUIBehaviour : public AccountForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputField* emailInputField MEMBER _email)
    Q_PROPERTY(movra::ui::InputField* loginInputField MEMBER _login)
    Q_PROPERTY(movra::ui::InputField* passwordInputField MEMBER _password)
    Q_PROPERTY(movra::ui::InputField* confirmPasswordInputField MEMBER _confirmPassword)

    void Awake() override;
    void ProfileUpdated(const QString&, const QString&) override { ClearFields(); }
    void Apply() override;

    QPointer<ui::InputField> _email;
    QPointer<ui::InputField> _login;
    QPointer<ui::InputField> _password;
    QPointer<ui::InputField> _confirmPassword;
};

/// Asks the back end for a recovery mail.
class PasswordRecoveryUIBehaviour : public AccountForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::InputField* emailInputField MEMBER _email)

    void Apply() override;

    QPointer<ui::InputField> _email;
};

} // namespace movra::guidance
