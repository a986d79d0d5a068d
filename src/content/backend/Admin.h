#pragma once

#include "platform/runtime/Task.h"

#include <QObject>

namespace movra {
class IDevice;
class IReachability;
} // namespace movra

namespace movra::core {
class IRemoteConfigProvider;
}

namespace movra::content {

/// Whether the title data lists this device as an administrator's. False until that is known.
class Admin : public QObject
{
public:
    Admin(core::IRemoteConfigProvider& remoteConfigProvider, IDevice& device, IReachability& reachability);

    /// Starts the test; a failure is logged and leaves both answers false.
    void Initialize() { Spawn(this, Test()); }

    /// Whether the test has completed.
    bool Init() const { return _init; }
    bool IsAdmin() const { return _isAdmin; }

private:
    Task<> Test();

    core::IRemoteConfigProvider& _remoteConfigProvider;
    IDevice& _device;
    IReachability& _reachability;
    bool _init = false;
    bool _isAdmin = false;
};

} // namespace movra::content
