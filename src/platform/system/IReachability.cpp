/*
 * Decides from the local interfaces alone whether a network is worth trying; nothing is sent, so
 * true doesn't promise that a server answers. The installation's setting is asked first and makes
 * the interfaces irrelevant.
 */
#include "platform/system/IReachability.h"

#include "platform/system/Installation.h"

#include <QNetworkInterface>

#include <algorithm>

namespace movra {

bool Reachability::IsReachable() const
{
    if (Installation::Current().Bool("assumeReachable"))
        return true;
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& network) {
        return network.flags().testFlag(QNetworkInterface::IsRunning)
               && !network.flags().testFlag(QNetworkInterface::IsLoopBack) && !network.addressEntries().isEmpty();
    });
}

} // namespace movra
