#include "scene/widgets/OfflineModeIcon.h"

#include "content/connectivity/ConnectivityManager.h"
#include "core/config/AppData.h"

namespace movra::scene {

void OfflineModeIcon::Inject(content::ConnectivityManager& connectivityManager)
{
    connect(&connectivityManager, &content::ConnectivityManager::OnServiceAvaliabilityChange, this,
            &OfflineModeIcon::ServiceAvaliabilityChange);
    ServiceAvaliabilityChange();
}

void OfflineModeIcon::ServiceAvaliabilityChange()
{
    _online = core::AppData::IsInternetAvailable && !core::AppData::IsInAutonomousMode();
    emit Changed();
}

} // namespace movra::scene
