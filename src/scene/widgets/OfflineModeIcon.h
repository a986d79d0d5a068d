/*
 * Offers the online state as a property that QML can bind to, refreshed by the connectivity
 * manager's signal.
 */
#pragma once

#include "platform/stage/Widget.h"

namespace movra::content {
class ConnectivityManager;
}

namespace movra::scene {

/// Tells whether the application works online.
class OfflineModeIcon : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(bool online MEMBER _online NOTIFY Changed)

public:
    void Inject(content::ConnectivityManager& connectivityManager);

private:
    void ServiceAvaliabilityChange();

    // Stays false until Inject reads the real state.
    bool _online = false;
};

} // namespace movra::scene
