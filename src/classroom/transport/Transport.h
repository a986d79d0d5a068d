#pragma once

#include <QByteArray>
#include <QHostAddress>

#include <map>
#include <memory>
#include <optional>

// The transport library's own names, declared here to keep its header out of ours.
struct _ENetHost; // NOLINT(bugprone-reserved-identifier)
struct _ENetPeer; // NOLINT(bugprone-reserved-identifier)

namespace movra::classroom {

/// Connections over UDP. Nothing is sent or received between calls. A connection's id is never used again.
class Transport
{
public:
    struct Event
    {
        enum class Kind { Connect, Data, Disconnect };

        Kind kind;
        int connection;
        QByteArray payload{};
    };

    /// The host's end, or null when the port cannot be bound.
    static std::unique_ptr<Transport> Listen(const QHostAddress& address, quint16 port);
    /// A device's end with one connection, which reports `Connect` or, after some seconds, `Disconnect`. Throws without
    /// a socket.
    static std::unique_ptr<Transport> Connect(const QHostAddress& address, quint16 port);

    /// Sends what is waiting, then tells the other ends that this one is gone.
    ~Transport();

    /// Exchanges packets and gives the next event, if there is one. Never waits.
    std::optional<Event> Poll();
    void Flush();

    /// In fragments and in order. False when the payload is over the capacity.
    bool SendReliable(int connection, const QByteArray& payload);
    /// As one packet that may be lost. False when the payload does not fit into one.
    bool SendUnreliable(int connection, const QByteArray& payload);
    /// Closes the connection once what was sent on it has arrived. It reports no further event.
    void Close(int connection);

    bool IsOpen(int connection) const { return _peers.contains(connection); }
    bool AnyOpen() const { return !_peers.empty(); }

private:
    explicit Transport(_ENetHost* host);

    int Open(_ENetPeer* peer);
    std::optional<int> FindConnection(const _ENetPeer* peer) const;
    bool Send(int connection, const QByteArray& payload, int channel, quint32 flags);

    _ENetHost* _host;
    std::map<int, _ENetPeer*> _peers;
    int _lastConnection = 0;
};

} // namespace movra::classroom
