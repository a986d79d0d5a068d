#pragma once

#include <QString>

namespace movra::classroom {

/// What a host says of itself in a discovery datagram. Its address is the datagram's source.
struct HostConnectionDevice
{
    QString DevicType;
    QString DeviceIdentifier;
    QString DeviceName;

    /// JSON with the connection key, or the key alone when that cannot be built.
    QByteArray ToDatagram() const;
};

/// Whether the datagram is a host's, in either form.
bool CarriesConnectionKey(const QByteArray& datagram);

} // namespace movra::classroom
