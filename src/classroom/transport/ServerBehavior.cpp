/*
 * Drives the host's end of the transport from the frame tick: events that have arrived become
 * signals, then at most one queued message is sent. All of this rests on the transport made by
 * Init(); without one, ticks do nothing. Connections are named by the transport's ids, which the
 * signals carry and which messages use to name their recipient.
 */
#include "classroom/transport/ServerBehavior.h"

#include "classroom/protocol/Constants.h"
#include "classroom/protocol/WireForm.h"
#include "classroom/transport/Transport.h"
#include "core/log/Log.h"
#include "platform/runtime/FrameLoop.h"

namespace movra::classroom {

using core::Log;

ServerBehavior::ServerBehavior()
{
    connect(&FrameLoop::Instance(), &FrameLoop::Ticked, this, &ServerBehavior::Tick);
}

ServerBehavior::~ServerBehavior() = default;

void ServerBehavior::Init(const QHostAddress& address)
{
    _transport = Transport::Listen(address, Constants::MESSAGE_PORT);
    if (!_transport)
        Log::PrintError(QString("Failed to bind to port %1").arg(Constants::MESSAGE_PORT));
}

bool ServerBehavior::AnyConnections() const
{
    return _transport && _transport->AnyOpen();
}

// Without a transport the message is discarded, not kept for a later Init().
void ServerBehavior::SendMessage(NetworkMessage message)
{
    if (_transport)
        _sendMessageQueue.push_back(std::move(message));
}

// The transport reports nothing for a connection closed from this side, so the event is emitted
// here. An id that is not open returns early, so a second call gives no second event.
void ServerBehavior::Disconnect(int internalId)
{
    if (!_transport || !_transport->IsOpen(internalId))
        return;
    _transport->Close(internalId);
    emit OnDisconnectEvent(internalId);
}

void ServerBehavior::Tick()
{
    if (!_transport)
        return;
    // Emptied before sending, so an answer that a slot queues here can still leave in this tick if
    // nothing waits ahead of it.
    while (const auto event = _transport->Poll()) {
        switch (event->kind) {
        case Transport::Event::Kind::Connect:
            emit OnConnectionEvent(event->connection);
            break;
        case Transport::Event::Kind::Data:
            Receive(event->connection, event->payload);
            break;
        case Transport::Event::Kind::Disconnect:
            Log::Print("Client disconnected from server");
            emit OnDisconnectEvent(event->connection);
            break;
        }
    }
    SendNext();
}

void ServerBehavior::Receive(int internalId, const QByteArray& payload)
{
    // A payload that gives no message ends here without an event.
    if (const auto message = ReadMessage(payload))
        emit OnMessageReceiveEvent(internalId, *message);
}

void ServerBehavior::SendNext()
{
    if (_sendMessageQueue.empty())
        return;
    // Taken off the queue before the checks: a message that cannot be delivered is dropped, not
    // tried again, and does not hold up those behind it.
    const NetworkMessage message = std::move(_sendMessageQueue.front());
    _sendMessageQueue.pop_front();

    const int recipient = message.RecipientInternalId;
    // Must come before the send, which throws for an id that is not open.
    if (!_transport->IsOpen(recipient)) {
        Log::PrintWarning("Message is not delivered because recipient is not found.");
        return;
    }
    const QByteArray payload = WriteMessage(message);
    if (_transport->SendReliable(recipient, payload))
        Log::Print(QString("Sending to %1 : %2").arg(recipient).arg(LogText(message)));
    else
        Log::PrintWarning(QString("Dropped a %1 to %2: its %3 bytes were refused by the transport")
                              .arg(ClassName(message))
                              .arg(recipient)
                              .arg(payload.size()),
                          core::MessageTag::Connection);
    // ENet has only queued the packet so far; without this it would wait for the next tick's poll.
    _transport->Flush();
}

} // namespace movra::classroom
