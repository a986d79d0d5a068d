/*
 * Lists the machine's network interfaces, reducing each to its name, first IPv4 address, type and
 * two abilities. Interfaces that are down or have no such address are listed too, so the caller
 * must filter.
 */
#include "platform/system/ILocalNetwork.h"

namespace movra {

namespace {

QHostAddress FirstIPv4Address(const QNetworkInterface& interface)
{
    for (const auto& entry : interface.addressEntries()) {
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
            return entry.ip();
    }
    return {};
}

} // namespace

std::vector<NetworkInterface> LocalNetwork::Interfaces() const
{
    std::vector<NetworkInterface> interfaces;
    for (const auto& interface : QNetworkInterface::allInterfaces()) {
        // IsUp needs both flags: an interface that is enabled but has no running link counts as
        // down.
        interfaces.push_back(
            {.Name = interface.name(),
             .Address = FirstIPv4Address(interface),
             .Type = interface.type(),
             .IsUp = interface.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning),
             .SupportsMulticast = interface.flags().testFlag(QNetworkInterface::CanMulticast)});
    }
    return interfaces;
}

} // namespace movra
