/*
 * Starts the search for a host when enabled and stops it when disabled, with the message listener
 * connected for the same span.
 */
#include "classroom/join/InitialView.h"

#include "classroom/transport/ClientNetworkManager.h"

namespace movra::classroom {

void InitialView::SetJoined(bool joined)
{
    _joined = joined;
    emit Changed();
}

void InitialView::OnEnable()
{
    _clientNetworkManager->LookForConnection();
    connect(_clientNetworkManager, &ClientNetworkManager::OnMessageReceiveEvent, this,
            [this](const NetworkMessage& message) {
                const auto* request = message.As<DeviceAuthorizationRequestMessage>();
                if (request && request->RequestType == AuthRequestType::SimpleRequest) {
                    _codeInputView->setVisible(true);
                    setVisible(false);
                }
            });
}

void InitialView::OnDisable()
{
    _clientNetworkManager->StopLookingForConnection();
    // Without this, each new showing would add another connection, and one message would be
    // handled several times.
    _clientNetworkManager->disconnect(this);
}

} // namespace movra::classroom
