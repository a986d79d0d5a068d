#pragma once

#include "classroom/protocol/NetworkMessage.h"

#include <QObject>

namespace movra::classroom {

class ClientBehavior;
class ServerReceiver;

/// What the joining app's screens see of the network: it connects to the first host that it hears.
class ClientNetworkManager : public QObject
{
    Q_OBJECT

public:
    ClientNetworkManager(ServerReceiver& serverReceiver, ClientBehavior& clientBehavior);

    void LookForConnection();
    void StopLookingForConnection();
    void SendMessage(NetworkMessage message);
    /// Closes the connection without an event.
    void Disconnect();

signals:
    void OnConnectionEvent();
    void OnDisconnectEvent();
    void OnMessageReceiveEvent(const movra::classroom::NetworkMessage& message);

private:
    ServerReceiver& _serverReceiver;
    ClientBehavior& _clientBehavior;
};

} // namespace movra::classroom
