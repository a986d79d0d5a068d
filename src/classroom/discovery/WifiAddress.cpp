/*
 * Picks the host's Wi-Fi address from the interfaces that ILocalNetwork lists, and logs the
 * candidates and the result. Names starting with "wlan" are tried first, then the interface type
 * decides. A null address from either pass becomes nullopt.
 */
#include "classroom/discovery/WifiAddress.h"

#include "core/log/Log.h"

#include <QMetaEnum>

#include <algorithm>

namespace movra::classroom {

using core::Log;

namespace {

/// The address that a phone gives to its own hotspot.
constexpr char HOTSPOT_ADDRESS[] = "192.168.43.1";

void LogInterface(const NetworkInterface& interface)
{
    const char* type = QMetaEnum::fromType<QNetworkInterface::InterfaceType>().valueToKey(interface.Type);
    Log::Print(QString("Name: %1. Status: %2. Interface: %3. Address: %4")
                   .arg(interface.Name, interface.IsUp ? "Up" : "Down", type, interface.Address.toString()));
}

QHostAddress ChooseAddress(const std::vector<NetworkInterface>& interfaces)
{
    for (const auto& interface : interfaces) {
        if (!interface.Name.startsWith("wlan"))
            continue;
        // A wlan interface without an address ends this pass, even if another wlan follows; the
        // choice then falls to the search by type.
        if (interface.Address.isNull())
            break;
        // The hotspot address is passed over, not ruled out. If wlan0 has it and wlan1 has
        // another, wlan1 wins; if wlan0 is alone, the search below can still return it.
        if (interface.Address.toString() != HOTSPOT_ADDRESS)
            return interface.Address;
    }
    const auto wireless = std::ranges::find_if(interfaces, [](const NetworkInterface& interface) {
        return interface.IsUp && interface.SupportsMulticast && interface.Type == QNetworkInterface::Wifi;
    });
    return wireless == interfaces.end() ? QHostAddress() : wireless->Address;
}

} // namespace

std::optional<QHostAddress> GetWifiAddress(const ILocalNetwork& network)
{
    const auto interfaces = network.Interfaces();
    for (const auto& interface : interfaces) {
        if (!interface.Address.isNull())
            LogInterface(interface);
    }
    const QHostAddress address = ChooseAddress(interfaces);
    if (address.isNull()) {
        Log::Print("No connection to WIFI");
        return std::nullopt;
    }
    Log::Print("Found wifi at: " + address.toString());
    return address;
}

} // namespace movra::classroom
