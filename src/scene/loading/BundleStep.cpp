#include "scene/loading/BundleStep.h"

#include "content/connectivity/ServiceAvailability.h"
#include "core/log/Log.h"
#include "platform/bundles/BundleSystem.h"

namespace movra::scene {

std::function<void(double)> BundleStep::Progress()
{
    return [this](double fraction) { _percentageValue = static_cast<int>(fraction * 100); };
}

void BundleStep::PrepareRetry(const Error& failure, const QString& key, const QString& subject) const
{
    // Handled here by a second try; a second failure reaches the course loader, which tells the user.
    core::Log::PrintWarning(failure.Message());
    if (content::IsOnline()) {
        core::Log::Print("Clearing cached " + subject);
        _bundles.ClearCache(key);
    }
    core::Log::Print("Retrying loading " + subject);
}

} // namespace movra::scene
