#pragma once

#include "classroom/protocol/NetworkMessage.h"

#include <QHostAddress>
#include <QObject>

#include <deque>
#include <memory>

namespace movra::classroom {

class Transport;

/// A device's one connection to a host. Each frame it sends one queued message, as a packet that may be lost.
class ClientBehavior : public QObject
{
    Q_OBJECT

public:
    ClientBehavior();
    ~ClientBehavior() override;

    /// Connects in the next frame, unless there is a connection already.
    void CreateConnection(const QHostAddress& ipAddress);
    void SendMessage(NetworkMessage message);
    /// Closes the connection without an event.
    void Disconnect();

signals:
    void OnConnectionEvent();
    void OnDisconnectEvent();
    void OnMessageReceiveEvent(const movra::classroom::NetworkMessage& message);

private:
    void Tick();
    void SendNext();
    void TakeEvents();

    /// The host to connect to in the next frame.
    std::optional<QHostAddress> _ipAddress;
    std::unique_ptr<Transport> _transport;
    /// Set once the host has accepted the connection.
    std::optional<int> _connection;
    std::deque<NetworkMessage> _sendMessageQueue;
};

} // namespace movra::classroom
