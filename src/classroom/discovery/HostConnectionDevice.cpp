/*
 * Writes and recognizes the discovery datagram; both directions accept the same two forms, so they
 * must change together.
 */
#include "classroom/discovery/HostConnectionDevice.h"

#include "classroom/protocol/Constants.h"
#include "platform/json/Json.h"

namespace movra::classroom {

using Constants::CONNECTION_KEY;

QByteArray HostConnectionDevice::ToDatagram() const
{
    try {
        return WriteJson({{"DevicType", DevicType},
                          {"DeviceIdentifier", DeviceIdentifier},
                          {"Address", nullptr},
                          {"DeviceName", DeviceName},
                          {"ConnectionKey", CONNECTION_KEY}});
    } catch (const std::exception&) {
        // The bare key still lets a receiver recognize the host, only without its name and
        // identifiers.
        return CONNECTION_KEY;
    }
}

bool CarriesConnectionKey(const QByteArray& datagram)
{
    try {
        // The bare key is compared first, because it need not be valid JSON. A JsonError from the
        // second test marks the datagram as foreign.
        return datagram == CONNECTION_KEY || Field<QString>(ParseJson(datagram), "ConnectionKey") == CONNECTION_KEY;
    } catch (const JsonError&) {
        return false;
    }
}

} // namespace movra::classroom
