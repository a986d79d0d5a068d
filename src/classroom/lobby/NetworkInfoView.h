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
/// only.
class NetworkInfoView : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NetworkInfoViewBase)
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::ui::InputField* login MEMBER _login)
    Q_PROPERTY(movra::ui::InputField* password MEMBER _password)
    Q_PROPERTY(movra::ui::Toggle* save MEMBER _save)

public:
    static constexpr auto NETWORK_NAME_KEY = "network_name";
    static constexpr auto NETWORK_PASSWORD_KEY = "network_password";
    static constexpr auto SAVE_ENABLED_KEY = "creds_save_enabled";

    void Inject(IPreferences& preferences, IKeyStore& keyStore);

    QString Login() const { return _login->Text(); }
    QString Password() const { return _password->Text(); }
    bool Save() const { return _save->IsOn(); }

    void ChangeValuesWithoutNorify(const QString& name, const QString& password);
    /// Switching off leaves what is stored in place.
    void ChangeSaveWithoutNotify(bool save);

signals:
    void OnValuesChange(const QString& name, const QString& password);
    void OnSaveChange(bool save);

protected:
    void OnEnable() override;
    void Start() override;

private:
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
    Task<> _loading;
    Task<> _storing;
};

} // namespace movra::classroom
