#pragma once

#include "classroom/protocol/NetworkMessage.h"

#include <QObject>

#include <deque>
#include <memory>

class QHostAddress;

namespace movra::classroom {

class Transport;

/// The host's message server. Each frame it takes all that has arrived and sends one queued message.
class ServerBehavior : public QObject
{
    Q_OBJECT

public:
    ServerBehavior();
    ~ServerBehavior() override;

    /// Listens on the address. When the port is taken, that is logged and the server stays as it was.
    void Init(const QHostAddress& address);
    bool IsInitialized() const { return _transport != nullptr; }
    bool AnyConnections() const;

    /// Queues the message for its `RecipientInternalId`.
    void SendMessage(NetworkMessage message);
    void Disconnect(int internalId);

signals:
    void OnConnectionEvent(int internalId);
    void OnDisconnectEvent(int internalId);
    void OnMessageReceiveEvent(int internalId, const movra::classroom::NetworkMessage& message);

private:
    void Tick();
    void Receive(int internalId, const QByteArray& payload);
    void SendNext();

    std::unique_ptr<Transport> _transport;
    std::deque<NetworkMessage> _sendMessageQueue;
};

} // namespace movra::classroom
