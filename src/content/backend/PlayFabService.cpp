/*
 * Answers title-data and profile questions from memory and goes to the back end when memory does
 * not suffice. A title-data fetch logs the device in first if there is no ticket, then replaces
 * the whole table and saves a copy to disk. Running work is held in task members, which later
 * callers await instead of starting their own. Both kinds of login go through SendLogin, which
 * also fills in the account and the profile.
 */
#include "content/backend/PlayFabService.h"

#include "content/backend/PlayFabClient.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "platform/system/Files.h"
#include "platform/system/IDevice.h"
#include "platform/system/IReachability.h"

namespace movra::content {

using core::Log;

namespace {

constexpr auto PROFILE_TIME_LIMIT = 10s;

// The back end's API marks each of these flags as required, and its own libraries always send them all.
constexpr auto PROFILE_PARTS = "AvatarUrl BannedUntil CampaignAttributions ContactEmailAddresses Created DisplayName "
                               "ExperimentVariants LastLogin LinkedAccounts Locations Memberships Origination "
                               "PushNotificationRegistrations Statistics Tags TotalValueToDateInUsd ValuesToDate";
constexpr auto ACCOUNT_PARTS = "CharacterInventories CharacterList PlayerProfile PlayerStatistics TitleData "
                               "UserAccountInfo UserData UserInventory UserReadOnlyData UserVirtualCurrency";

/// A flag for each of the blank-separated `parts`, named with `verb` in front; only those in `wanted` are set.
Json Flags(const QString& parts, const QString& verb, const QStringList& wanted)
{
    Json flags = Json::object();
    for (const QString& part : parts.split(u' '))
        flags[(verb + part).toStdString()] = wanted.contains(part);
    return flags;
}

Json ProfileConstraints()
{
    return Flags(PROFILE_PARTS, "Show", {"Locations"});
}

Json ProfileRequest()
{
    return {{"ProfileConstraints", ProfileConstraints()}};
}

// A missing member and one of another type both give an empty object, so nested lookups can be
// chained without a check at each level.
Json Member(const Json& object, std::string_view key)
{
    const Json* member = FindField(object, key);
    return member && member->is_object() ? *member : Json::object();
}

} // namespace

PlayFabService::PlayFabService(PlayFabClient& client, core::IDirectoryPath& directoryPath, IKeyStore& keyStore,
                               IDevice& device, IReachability& reachability)
    : _client(client),
      _device(device),
      _reachability(reachability),
      _localCopy(keyStore, CombinePath(directoryPath.Data(), "RemoteSettings.dat"))
{}

// Looks in memory, then in the local copy, then at the back end. If memory holds "a" and "b" is
// asked for, the copy is not read again but a fetch is made. A failed fetch is only logged, so
// even with `ignoreCache` the answer can be a value fetched earlier.
Task<QString> PlayFabService::GetTitleData(QString dataKey, bool ignoreCache)
{
    if (!ignoreCache && _titleData.isEmpty()) {
        // IsDone keeps the disk from being read again when the first load found nothing.
        if (!_localCopyLoad.IsRunning() && !_localCopyLoad.IsDone())
            _localCopyLoad = LoadLocalCopy();
        co_await _localCopyLoad.Ended();
    }
    if (ignoreCache || !_titleData.contains(dataKey)) {
        if (!_titleRequest.IsRunning())
            _titleRequest = UpdateTitleData();
        co_await _titleRequest.Ended();
    }
    // Looked up again because the fetch may have replaced the table, and a key held before may be
    // gone.
    if (!_titleData.contains(dataKey))
        throw core::KeyNotFoundError("Title data doesn't have " + dataKey);
    co_return _titleData.value(dataKey);
}

Task<bool> PlayFabService::CheckConnection()
{
    try {
        co_await GetTitleData("check", true);
        co_return true;
    } catch (const Error& error) {
        Log::Print("Error reaching playfab service: " + error.Message());
        co_return false;
    }
}

Task<QString> PlayFabService::GetCountryCode()
{
    try {
        if (!_profileCountries)
            co_await GetPlayerProfile(false);
        // A failed request leaves the optional unset, while a profile without locations leaves an
        // empty list. Both end in "DEFAULT", as does a timeout.
        if (!_profileCountries || _profileCountries->isEmpty())
            throw Error("The player's profile has no location");
        co_return _profileCountries->last();
    } catch (const Error& error) {
        Log::Print("The country is not known: " + error.Message());
        co_return "DEFAULT";
    }
}

Task<> PlayFabService::GetPlayerProfile(bool shouldUpdate)
{
    return WithTimeout(AwaitProfile(shouldUpdate), PROFILE_TIME_LIMIT);
}

void PlayFabService::Dispose()
{
    // Queued: a reader that goes with this context must not take one more step, with a wrong answer, while it goes.
    QMetaObject::invokeMethod(
        this, [this] { _disposal.Cancel(); }, Qt::QueuedConnection);
}

Task<> PlayFabService::LoadLocalCopy()
{
    const TextMap table = co_await _localCopy.TryLoadingFromDisk();
    // Tested after the wait: a caller that ignores the cache may have completed a fetch meanwhile,
    // and the older copy must not overwrite it.
    if (_titleData.isEmpty())
        _titleData = table;
}

// Handles its own errors, so those waiting for the shared request go on to look in memory whatever
// became of it.
Task<> PlayFabService::UpdateTitleData()
{
    try {
        co_await WithCancellation(ClientGetTitleData(), _disposal.Token());
        // Spawned, not awaited, so that callers get their values without waiting for the key store
        // or the disk. It is reached only after a successful fetch, so a failure does not touch
        // the copy.
        Spawn(this, _localCopy.SaveToDisk(_titleData));
    } catch (const OperationCancelled&) {
    } catch (const Error& error) {
        Log::Print("Error updating title data: " + error.Message());
    }
}

Task<> PlayFabService::ClientGetTitleData()
{
    if (!_reachability.IsReachable())
        throw Error("no internet to get data from Playfab!");
    if (!_client.IsClientLoggedIn()) {
        if (!_deviceLogin.IsRunning())
            _deviceLogin = LoginWithCustomId();
        // A login that the back end refused ends normally here, since LoginWithCustomId logs the
        // refusal. The Call below then throws for want of a ticket, and that ends the fetch.
        co_await _deviceLogin;
    }
    try {
        const Json result = co_await _client.Call("GetTitleData", Json::object());
        _titleData = ReadTextMap(Field(result, "Data", Json::object()));
    } catch (const PlayFabError& error) {
        throw Error("Error getting TitleData: " + error.Message());
    }
}

Task<> PlayFabService::LoginWithCustomId()
{
    // With CreateAccount, a device the back end does not know yet gets an account instead of a
    // refusal.
    const Json fields = {{"CustomId", _device.UniqueId()}, {"CreateAccount", true}};
    try {
        co_await SendLogin("LoginWithCustomID", fields);
        Log::Print("PlayFab CustomId login successful!");
    } catch (const PlayFabError& error) {
        // The next request of title data logs in again; until then the local copy serves.
        Log::PrintWarning("Something went wrong with PlayFab CustomId login! " + error.Report);
        Log::Print("CustomID = " + _device.UniqueId());
    }
}

Task<> PlayFabService::AwaitProfile(bool shouldUpdate)
{
    const auto isLoggedIn = [this] { return _client.IsClientLoggedIn(); };
    // This only waits and starts no login; one must come from a title-data fetch or from the user.
    // It precedes the check below because the login's answer can already bring the profile.
    co_await WaitUntil(isLoggedIn);
    if (_profileCountries && !shouldUpdate)
        co_return;
    // A caller that wants an update also joins a request in flight.
    if (!_profileRequest.IsRunning())
        _profileRequest = RequestProfile();
    co_await _profileRequest.Ended();
}

Task<> PlayFabService::RequestProfile()
{
    try {
        const Json result = co_await _client.Call("GetPlayerProfile", ProfileRequest());
        SaveProfile(result);
    } catch (const PlayFabError& error) {
        Log::Print(QString::number(error.HttpCode) + " - " + error.Message());
    } catch (const Error& error) {
        Log::Print(error.Message());
    }
}

Task<> PlayFabService::SendLogin(QString operation, Json fields)
{
    // `info` refers to the object inside `fields`, so the constraints added next are sent with it.
    // Asking for the account and the profile here spares separate requests after the login.
    Json& info = fields["InfoRequestParameters"] = Flags(ACCOUNT_PARTS, "Get", {"UserAccountInfo", "PlayerProfile"});
    info["ProfileConstraints"] = ProfileConstraints();
    const Json result = co_await _client.LogIn(operation, fields);
    SaveLoginResults(result);
}

// Runs after device and user logins alike and replaces every account field, so nothing of the
// previous account remains. An account without an e-mail address leaves `_email` empty, on which
// IsLoggedIn relies.
void PlayFabService::SaveLoginResults(const Json& result)
{
    const Json payload = Member(result, "InfoResultPayload");
    const Json account = Member(payload, "AccountInfo");
    _sessionTicket = Field<QString>(result, "SessionTicket");
    _playFabId = Field<QString>(result, "PlayFabId");
    _username = Field<QString>(account, "Username");
    _email = Field<QString>(Member(account, "PrivateInfo"), "Email");
    SaveProfile(payload);
}

// `holder` is either a login's payload or a GetPlayerProfile answer; both carry the profile under
// the same key.
void PlayFabService::SaveProfile(const Json& holder)
{
    const Json profile = Member(holder, "PlayerProfile");
    _profileCountries.reset();
    if (profile.empty())
        return;
    // Set even when no locations follow: an empty list means that the profile is known, so it is
    // not requested again unless an update is asked for.
    _profileCountries.emplace();
    for (const Json& location : Field(profile, "Locations", Json::array()))
        _profileCountries->append(Field<QString>(location, "CountryCode"));
}

} // namespace movra::content
