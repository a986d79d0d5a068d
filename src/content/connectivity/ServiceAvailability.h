#pragma once

#include "platform/runtime/Task.h"

namespace movra {
class IReachability;
}

namespace movra::core {
class IRemoteConfigProvider;
}

namespace movra::content {

class AmazonS3;

/// The tests by which the start-up decides between working online and offline.
class ServiceAvailability
{
public:
    ServiceAvailability(core::IRemoteConfigProvider& remoteConfig, AmazonS3& amazonS3, IReachability& reachability);

    /// The service callback of the connectivity check: sets `AppData::IsInternetAvailable` and gives it.
    Task<bool> SetIsInternetAvaliable(bool canReachTestUrl);

    /// Whether the back end and the store both answer. The store's client is initialised on the way.
    Task<bool> ServicesAreAvaliable();

    /// Whether the place of the content is known, from the network or from the local copy.
    Task<bool> TitleDataIsAvaliable();

private:
    core::IRemoteConfigProvider& _remoteConfig;
    AmazonS3& _amazonS3;
    IReachability& _reachability;
};

/// Whether content may be fetched now: the services answer and the user has not chosen autonomous mode.
bool IsOnline();

} // namespace movra::content
