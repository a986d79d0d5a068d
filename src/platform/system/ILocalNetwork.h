#pragma once

#include <QHostAddress>
#include <QNetworkInterface>

#include <vector>

namespace movra {

/// One network interface of the machine.
struct NetworkInterface
{
    QString Name;
    /// Its first IPv4 address; null when it has none.
    QHostAddress Address;
    QNetworkInterface::InterfaceType Type = QNetworkInterface::Wifi;
    bool IsUp = true;
    bool SupportsMulticast = true;
};

/// The machine's network, as far as finding other devices on it goes.
class ILocalNetwork
{
public:
    virtual ~ILocalNetwork() = default;

    virtual std::vector<NetworkInterface> Interfaces() const = 0;
    /// Where a host sends its discovery datagrams.
    virtual QHostAddress BroadcastAddress() const = 0;
    /// Where a device listens for them.
    virtual QHostAddress ListenAddress() const = 0;
};

/// The real network.
class LocalNetwork : public ILocalNetwork
{
public:
    std::vector<NetworkInterface> Interfaces() const override;
    QHostAddress BroadcastAddress() const override { return QHostAddress::Broadcast; }
    QHostAddress ListenAddress() const override { return QHostAddress::AnyIPv4; }
};

} // namespace movra
