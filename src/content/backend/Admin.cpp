/*
 * Fetches the list of administrators from the remote configuration and looks for this device's
 * unique id in it. Two flags keep the result: one is the answer, the other says that the answer is
 * known.
 */
#include "content/backend/Admin.h"

#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "platform/system/IDevice.h"
#include "platform/system/IReachability.h"

namespace movra::content {

namespace {

struct AdminUser
{
    QString Name;
    QString Id;
};

void from_json(const Json& json, AdminUser& user)
{
    ReadField(json, "Name", user.Name);
    ReadField(json, "Id", user.Id);
}

} // namespace

Admin::Admin(core::IRemoteConfigProvider& remoteConfigProvider, IDevice& device, IReachability& reachability)
    : _remoteConfigProvider(remoteConfigProvider), _device(device), _reachability(reachability)
{}

Task<> Admin::Test()
{
    if (!_reachability.IsReachable())
        co_return;
    try {
        const auto admins = co_await _remoteConfigProvider.GetTitleData<std::vector<AdminUser>>("admins");
        // Only the Id decides; the Name is read but not compared.
        _isAdmin = std::ranges::find(admins, _device.UniqueId(), &AdminUser::Id) != admins.end();
        // Reached only once a list has come, so an unreachable network or a failed fetch leaves it
        // false.
        _init = true;
    } catch (const OperationCancelled&) {
        // Stands ahead of the general handler so that a cancelled test is passed on and not logged
        // as a failure.
        throw;
    } catch (const Error& error) {
        // Without the remote configuration this is the usual case, and every soft restart would say it again.
        static bool isSaid = false;
        if (!std::exchange(isSaid, true))
            core::Log::Print("The administrators are not known: " + error.Message());
    }
}

} // namespace movra::content
