/*
 * Joins discovery to the message connection: a host reported by the receiver is handed to the
 * client behavior, and the connection that this brings ends the looking. The other calls and
 * events pass straight through. Both collaborators are held by reference, so they must outlive the
 * manager.
 */
#include "classroom/transport/ClientNetworkManager.h"

#include "classroom/discovery/ServerReceiver.h"
#include "classroom/transport/ClientBehavior.h"

namespace movra::classroom {

ClientNetworkManager::ClientNetworkManager(ServerReceiver& serverReceiver, ClientBehavior& clientBehavior)
    : _serverReceiver(serverReceiver), _clientBehavior(clientBehavior)
{
    connect(&serverReceiver, &ServerReceiver::OnSuccessfulAuthentificationEvent, this,
            [this](const QHostAddress& host) { _clientBehavior.CreateConnection(host); });
    // Looking stops before the event goes out, so a slot that answers it with LookForConnection()
    // is not undone by the stop.
    connect(&clientBehavior, &ClientBehavior::OnConnectionEvent, this, [this] {
        StopLookingForConnection();
        emit OnConnectionEvent();
    });
    connect(&clientBehavior, &ClientBehavior::OnDisconnectEvent, this, &ClientNetworkManager::OnDisconnectEvent);
    connect(&clientBehavior, &ClientBehavior::OnMessageReceiveEvent, this,
            &ClientNetworkManager::OnMessageReceiveEvent);
}

void ClientNetworkManager::LookForConnection()
{
    _serverReceiver.SetReceivingState(true);
}

void ClientNetworkManager::StopLookingForConnection()
{
    _serverReceiver.SetReceivingState(false);
}

void ClientNetworkManager::SendMessage(NetworkMessage message)
{
    _clientBehavior.SendMessage(std::move(message));
}

void ClientNetworkManager::Disconnect()
{
    _clientBehavior.Disconnect();
}

} // namespace movra::classroom
