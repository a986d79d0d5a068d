/*
 * Keeps the network name in the preferences and the password in the key store while the save
 * toggle is on. Start restores both, the password through a task, and each edit then goes through
 * StoreValues, which lets one writing task at a time take the latest password. Reads and writes
 * can overlap with typing, so _loading, _storing and _unstoredPassword decide which value wins.
 */
#include "classroom/lobby/NetworkInfoView.h"

#include "core/log/Log.h"
#include "platform/system/IKeyStore.h"
#include "platform/system/IPreferences.h"

namespace movra::classroom {

using core::Log;

void NetworkInfoView::Inject(IPreferences& preferences, IKeyStore& keyStore)
{
    _preferences = &preferences;
    _keyStore = &keyStore;
}

void NetworkInfoView::SetSaveToggle(ui::Toggle* toggle)
{
    _save = toggle;
    // IsPasswordForgotten depends on the toggle as well as on the key store, so either change has
    // to emit the signal.
    if (_save)
        connect(_save, &ui::Toggle::IsOnChanged, this, &NetworkInfoView::PasswordKeepingChanged);
}

void NetworkInfoView::SetKeyStoreFailed(bool hasFailed)
{
    if (std::exchange(_hasKeyStoreFailed, hasFailed) != hasFailed)
        emit PasswordKeepingChanged();
}

void NetworkInfoView::OnEnable()
{
    // With saving off, each showing starts with empty fields. The stored values stay, because
    // StoreValues does nothing in that state.
    if (Save())
        return;
    _login->SetText("");
    _password->SetText("");
}

// Not before the lobby first shows: reading the key store may ask the user to unlock it.
void NetworkInfoView::Start()
{
    for (ui::InputField* field : {_login, _password}) {
        connect(field, &ui::InputField::ValueChanged, this, [this] {
            emit OnValuesChange(Login(), Password());
            StoreValues();
        });
    }
    connect(_save, &ui::Toggle::ValueChanged, this, [this](bool save) {
        emit OnSaveChange(save);
        ChangeSaveWithoutNotify(save);
    });

    // Set without notice, so that restoring the toggle is not taken for a change by the user.
    _save->SetIsOnWithoutNotify(_preferences->GetInt(SAVE_ENABLED_KEY) != 0);
    if (Save()) {
        _login->SetTextWithoutNotify(_preferences->GetString(NETWORK_NAME_KEY));
        _loading = LoadPassword();
    }
}

void NetworkInfoView::ChangeValuesWithoutNorify(const QString& name, const QString& password)
{
    _login->SetTextWithoutNotify(name);
    _password->SetTextWithoutNotify(password);
    StoreValues();
}

void NetworkInfoView::ChangeSaveWithoutNotify(bool save)
{
    _save->SetIsOnWithoutNotify(save);
    _preferences->SetInt(SAVE_ENABLED_KEY, save);
    StoreValues();
}

Task<> NetworkInfoView::LoadPassword()
{
    if (_preferences->HasKey(NETWORK_PASSWORD_KEY)) {
        _password->SetTextWithoutNotify(_preferences->GetString(NETWORK_PASSWORD_KEY));
        _preferences->DeleteKey(NETWORK_PASSWORD_KEY);
        // StoreValues reads the password from the field, so the field has to be filled first.
        StoreValues();
        co_return;
    }
    try {
        const std::optional<QByteArray> stored = co_await _keyStore->Read(NETWORK_PASSWORD_KEY);
        // The user may have typed while the read was under way, and what was typed wins over the
        // stored password.
        if (stored && Password().isEmpty())
            _password->SetTextWithoutNotify(QString::fromUtf8(*stored));
    } catch (const Error& error) {
        Log::PrintWarning("The Wi-Fi password cannot be read: " + error.Message());
        SetKeyStoreFailed(true);
    }
}

void NetworkInfoView::StoreValues()
{
    if (!Save())
        return;
    _preferences->SetString(NETWORK_NAME_KEY, Login());
    // Storing the empty field now would overwrite the password that is still being read.
    if (_loading.IsRunning() && Password().isEmpty())
        return; // the stored one has not arrived yet
    _unstoredPassword = Password();
    // A running task picks the new value up in its loop. If "a" is being written while "ab" and
    // "abc" are typed, "abc" is written next and "ab" is skipped.
    if (!_storing.IsRunning())
        _storing = StorePassword();
}

Task<> NetworkInfoView::StorePassword()
{
    while (_unstoredPassword) {
        const QByteArray secret = _unstoredPassword->toUtf8();
        // Cleared before the wait, not after it, or a password typed during the write would be
        // lost.
        _unstoredPassword.reset();
        bool hasFailed = false;
        try {
            co_await _keyStore->Write(NETWORK_PASSWORD_KEY, secret);
        } catch (const Error& error) {
            Log::PrintWarning("The Wi-Fi password cannot be remembered: " + error.Message());
            hasFailed = true;
        }
        // The latest write decides, so a success takes back an earlier failure.
        SetKeyStoreFailed(hasFailed);
    }
}

} // namespace movra::classroom
