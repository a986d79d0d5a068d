#pragma once

#include "classroom/discovery/WifiAddress.h"
#include "platform/runtime/Task.h"

#include <QUdpSocket>

namespace movra {
class IDevice;
}

namespace movra::classroom {

/// Announces the host on its Wi-Fi twice a second. Without Wi-Fi, or with its port taken, it keeps trying.
class Broadcaster
{
public:
    Broadcaster(ILocalNetwork& network, IDevice& device);

    void StartBroadcasting();
    /// The socket stays bound.
    void StopBroadcasting();
    std::optional<QHostAddress> GetWifiAddress() const;

private:
    bool IsInitialized() const { return _socket.state() == QAbstractSocket::BoundState; }
    void Bind();
    void BroadcastSignal();
    Task<> SendLoop();

    ILocalNetwork& _network;
    IDevice& _device;
    QUdpSocket _socket;
    bool _isBindFailing = false;
    Task<> _sendLoop;
};

} // namespace movra::classroom
