#pragma once

#include "platform/runtime/Task.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Toggle.h"

namespace movra {
class IKeyStore;
class IPreferences;
} // namespace movra

namespace movra::classroom {

/// The name and password of the classroom's Wi-Fi, for the class to read. The password is remembered in the key store
/// only; where that cannot be read or written, the panel says that only the name is kept.
class NetworkInfoView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NetworkInfoViewBase)
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::InputField* login MEMBER _login)
    Q_PROPERTY(movra::ui::InputField* password MEMBER _password)
    Q_PROPERTY(movra::ui::Toggle* save READ SaveToggle WRITE SetSaveToggle)
    Q_PROPERTY(bool isPasswordForgotten READ IsPasswordForgotten NOTIFY PasswordKeepingChanged)

public:
    static constexpr auto NETWORK_NAME_KEY = "network_name";
    static constexpr auto NETWORK_PASSWORD_KEY = "network_password";
    static constexpr auto SAVE_ENABLED_KEY = "creds_save_enabled";

    void Inject(IPreferences& preferences, IKeyStore& keyStore);

    QString Login() const { return _login->Text(); }
    QString Password() const { return _password->Text(); }
    bool Save() const { return _save->IsOn(); }
    /// Remember is on, but the key store has failed.
    bool IsPasswordForgotten() const { return _save && Save() && _hasKeyStoreFailed; }

    void ChangeValuesWithoutNorify(const QString& name, const QString& password);
    /// Switching off leaves what is stored in place.
    void ChangeSaveWithoutNotify(bool save);

signals:
    void OnValuesChange(const QString& name, const QString& password);
    void OnSaveChange(bool save);
    void PasswordKeepingChanged();

protected:
    void OnEnable() override;
    void Start() override;

private:
    ui::Toggle* SaveToggle() const { return _save; }
    void SetSaveToggle(ui::Toggle* toggle);
    void SetKeyStoreFailed(bool hasFailed);
    Task<> LoadPassword();
    void StoreValues();
    Task<> StorePassword();

    IPreferences* _preferences = nullptr;
    IKeyStore* _keyStore = nullptr;
    ui::InputField* _login = nullptr;
    ui::InputField* _password = nullptr;
    ui::Toggle* _save = nullptr;

    /// What is yet to be written. The key store is slow, so of many keystrokes only the last one reaches it.
    std::optional<QString> _unstoredPassword;
    bool _hasKeyStoreFailed = false;
    Task<> _loading;
    Task<> _storing;
};

} // namespace movra::classroom
