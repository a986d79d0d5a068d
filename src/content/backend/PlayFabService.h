#pragma once

#include "content/backend/IAuthenticationProvider.h"
#include "content/backend/TitleDataCopy.h"
#include "core/remote/IRemoteConfigProvider.h"

namespace movra {
class IDevice;
class IReachability;
} // namespace movra

namespace movra::core {
class IDirectoryPath;
}

namespace movra::content {

class PlayFabClient;

/// The application's view of the back end: title data and the user's account. It logs the device in when it must, and
/// has at most one login, one title-data fetch and one profile request in flight, which every caller shares.
class PlayFabService : public QObject, public IAuthenticationProvider, public core::IRemoteConfigProvider
{
public:
    PlayFabService(PlayFabClient& client, core::IDirectoryPath& directoryPath, IKeyStore& keyStore, IDevice& device,
                   IReachability& reachability);

    void Login(const QString& login, const QString& password, const QObject* caller, OnSuccess onSuccess,
               OnError onError) override;
    void LogOut() override;
    void ResetPassword(const QString& email, const QObject* caller, OnSuccess onSuccess, OnError onError) override;
    void SignUp(const QString& login, const QString& email, const QString& password, const QObject* caller,
                OnSuccess onSuccess, OnError onError) override;
    QString GetUsername() const override { return _username; }
    QString GetEmail() const override { return _email; }
    bool IsLoggedIn() const override;

    using IRemoteConfigProvider::GetTitleData;
    Task<QString> GetTitleData(QString dataKey, bool ignoreCache = false) override;
    Task<QString> GetCountryCode() override;
    Task<bool> CheckConnection() override;

    /// Waits for a login and for the profile, ten seconds at most.
    Task<> GetPlayerProfile(bool shouldUpdate);
    QString GetSessionTicket() const { return _sessionTicket; }
    QString GetPlayfabId() const { return _playFabId; }

    /// Gives up a fetch in flight; those who wait for it answer from memory.
    void Dispose();

private:
    Task<> LoadLocalCopy();
    Task<> UpdateTitleData();
    Task<> ClientGetTitleData();
    Task<> LoginWithCustomId();
    Task<> AwaitProfile(bool shouldUpdate);
    Task<> RequestProfile();
    Task<> SendLogin(QString operation, Json fields);
    void SaveLoginResults(const Json& result);
    void SaveProfile(const Json& holder);

    Task<> LoginUser(QString login, QString password);
    Task<> LinkCustomIdOnLogin();

    PlayFabClient& _client;
    IDevice& _device;
    IReachability& _reachability;
    TitleDataCopy _localCopy;
    TextMap _titleData;
    QString _sessionTicket;
    QString _playFabId;
    QString _username;
    QString _email;
    /// The countries of the player's locations, once a profile has come.
    std::optional<QStringList> _profileCountries;

    CancellationSource _disposal;
    Task<> _localCopyLoad;
    Task<> _deviceLogin;
    Task<> _titleRequest;
    Task<> _profileRequest;
};

} // namespace movra::content
