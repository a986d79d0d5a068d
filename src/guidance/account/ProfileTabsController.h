#pragma once

#include "guidance/account/AccountViews.h"
#include "ui/util/ObjectList.h"

namespace movra::guidance {

/// Shows one of the account panel's tabs: after each change of the account, the profile or the sign-in form.
class ProfileTabsController : public AccountView
{
    Q_OBJECT
    QML_ELEMENT
    /// In the order of `ProfileTabNames`.
    Q_PROPERTY(QQmlListProperty<QQuickItem> tabs READ Tabs)

public:
    enum ProfileTabNames { Profile, SignIn, SignUp, PasswordRecovery };
    Q_ENUM(ProfileTabNames)

    Q_INVOKABLE void SwitchTab(movra::guidance::ProfileTabsController::ProfileTabNames tab)
    {
        _tabs.SetVisible(false);
        _tabs.Live().at(tab)->setVisible(true);
    }

protected:
    void Start() override { OpenProfile(); }
    void ProfileUpdated(const QString&, const QString&) override { OpenProfile(); }

private:
    QQmlListProperty<QQuickItem> Tabs() { return _tabs.Property(this); }
    void OpenProfile() { SwitchTab(Service().IsLoggedIn() ? Profile : SignIn); }

    ui::ObjectList<QQuickItem> _tabs;
};

} // namespace movra::guidance
