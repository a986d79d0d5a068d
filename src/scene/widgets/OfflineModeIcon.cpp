/*
 * Reads the online state on injection and again at each availability signal, and tells the view.
 */
#include "scene/widgets/OfflineModeIcon.h"

#include "content/connectivity/ConnectivityManager.h"
#include "content/connectivity/ServiceAvailability.h"

namespace movra::scene {

void OfflineModeIcon::Inject(content::ConnectivityManager& connectivityManager)
{
    connect(&connectivityManager, &content::ConnectivityManager::OnServiceAvaliabilityChange, this,
            &OfflineModeIcon::ServiceAvaliabilityChange);
    // The signal reports changes only, so without this first read the icon would show offline
    // until one happens.
    ServiceAvaliabilityChange();
}

void OfflineModeIcon::ServiceAvaliabilityChange()
{
    _online = content::IsOnline();
    emit Changed();
}

} // namespace movra::scene
