/*
 * Connects to a host and exchanges messages with it, all from Tick, which runs once a frame.
 * CreateConnection and SendMessage only store their request; Tick then opens the transport, sends
 * at most one message and handles the waiting events. Messages stay queued until the host's
 * Connect event has set _connection.
 */
#include "classroom/transport/ClientBehavior.h"

#include "classroom/protocol/Constants.h"
#include "classroom/protocol/WireForm.h"
#include "classroom/transport/Transport.h"
#include "core/log/Log.h"
#include "platform/runtime/FrameLoop.h"

namespace movra::classroom {

using core::Log;

ClientBehavior::ClientBehavior()
{
    connect(&FrameLoop::Instance(), &FrameLoop::Ticked, this, &ClientBehavior::Tick);
}

// Defined here because the header only declares Transport, and the unique_ptr needs the full type
// to delete it.
ClientBehavior::~ClientBehavior() = default;

void ClientBehavior::CreateConnection(const QHostAddress& ipAddress)
{
    if (!_transport)
        _ipAddress = ipAddress;
}

void ClientBehavior::SendMessage(NetworkMessage message)
{
    _sendMessageQueue.push_back(std::move(message));
}

void ClientBehavior::Disconnect()
{
    _transport.reset();
    _connection.reset();
    _sendMessageQueue.clear(); // they were meant for this host, not for the next
}

void ClientBehavior::Tick()
{
    // The exchange empties the request, so each one opens a single transport.
    if (const auto address = std::exchange(_ipAddress, std::nullopt)) {
        Log::Print("Connect called");
        _transport = Transport::Connect(*address, Constants::MESSAGE_PORT);
    }
    SendNext();
    TakeEvents();
}

void ClientBehavior::SendNext()
{
    // A connection is set only by an event from the transport, and Disconnect drops both together,
    // so the transport exists past this check.
    if (!_connection || _sendMessageQueue.empty())
        return;
    const NetworkMessage message = std::move(_sendMessageQueue.front());
    // The message leaves the queue before it is sent, so one that is refused is not tried again
    // and cannot hold up the rest.
    _sendMessageQueue.pop_front();

    if (const QByteArray payload = WriteMessage(message); _transport->SendUnreliable(*_connection, payload))
        Log::Print("Sending command " + LogText(message));
    else
        Log::PrintWarning(QString("Dropped a %1: its %2 bytes were refused by the transport")
                              .arg(ClassName(message))
                              .arg(payload.size()),
                          core::MessageTag::Connection);
    _transport->Flush();
}

void ClientBehavior::TakeEvents()
{
    // A listener may disconnect.
    while (const auto event = _transport ? _transport->Poll() : std::nullopt) {
        switch (event->kind) {
        case Transport::Event::Kind::Connect:
            _connection = event->connection;
            emit OnConnectionEvent();
            break;
        case Transport::Event::Kind::Data:
            if (const auto message = ReadMessage(event->payload)) {
                Log::Print(LogText(*message));
                emit OnMessageReceiveEvent(*message);
            }
            break;
        case Transport::Event::Kind::Disconnect:
            // The transport is dropped before the event, so a listener can call CreateConnection
            // right away; with a transport still there, the call would be ignored.
            Disconnect();
            emit OnDisconnectEvent();
            break;
        }
    }
}

} // namespace movra::classroom
