#include "content/connectivity/ServiceAvailability.h"

#include "content/store/AmazonS3.h"
#include "core/config/AppData.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "platform/system/IReachability.h"

namespace movra::content {

using core::AppData;
using core::Log;

ServiceAvailability::ServiceAvailability(core::IRemoteConfigProvider& remoteConfig, AmazonS3& amazonS3,
                                         IReachability& reachability)
    : _remoteConfig(remoteConfig), _amazonS3(amazonS3), _reachability(reachability)
{}

Task<bool> ServiceAvailability::SetIsInternetAvaliable(bool canReachTestUrl)
{
    bool isAvailable = false;
    try {
        if (canReachTestUrl)
            isAvailable = co_await ServicesAreAvaliable();
    } catch (const Error& error) {
        Log::Print("Error during connectivity check: " + error.Message());
    }
    AppData::IsInternetAvailable = isAvailable;
    Log::Print(QString("Connection is %1; Test url reached: %2; Network reachable: %3")
                   .arg(isAvailable ? "ON" : "OFF", core::BoolText(canReachTestUrl),
                        core::BoolText(_reachability.IsReachable())));
    co_return isAvailable;
}

Task<bool> ServiceAvailability::ServicesAreAvaliable()
{
    const bool backEndAnswers = co_await _remoteConfig.CheckConnection();
    if (!backEndAnswers)
        co_return false;
    if (!_amazonS3.IsInit()) {
        const auto urlData = co_await _remoteConfig.GetTitleData<S3UrlData>(URL_DATA_KEY);
        const auto secrets = co_await _remoteConfig.GetTitleData<S3SecretData>(URL_DATA_KEY);
        _amazonS3.Init(urlData, secrets);
    }
    co_return co_await _amazonS3.CheckConnection();
}

Task<bool> ServiceAvailability::TitleDataIsAvaliable()
{
    try {
        const QString urlData = co_await _remoteConfig.GetTitleData(URL_DATA_KEY);
        co_return !urlData.isEmpty();
    } catch (const Error&) {
        co_return false;
    }
}

bool IsOnline()
{
    return AppData::IsInternetAvailable && !AppData::IsInAutonomousMode();
}

} // namespace movra::content
