#pragma once

#include <QString>

#include <memory>

namespace movra::classroom {

/// A device that the host has admitted. Devices are compared by identity.
struct ConnectionDevice
{
    /// The host's id of the device's connection.
    const int InternalId;
    const QString DeviceID;
    QString Username;
    const QString DeviceName;
    QString Role{};

    QString ToString() const
    {
        return QString("InternalID: %1 DeviceID : %2, Username : %3, DeviceName : %4, Role : %5")
            .arg(QString::number(InternalId), DeviceID, Username, DeviceName, Role);
    }
};

using DevicePtr = std::shared_ptr<ConnectionDevice>;

} // namespace movra::classroom
