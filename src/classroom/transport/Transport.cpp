/*
 * Wraps an ENet host, either one that listens for many peers or one with a single outgoing
 * connection, and gives its peers integer ids. Poll() works the socket, passes each datagram
 * through a filter and turns ENet's events into the transport's own. Sending only queues a packet,
 * which leaves at the next Poll() or Flush(). The map from ids to peers decides what counts as
 * open, so data and disconnects from a peer that is no longer in it are not reported.
 */
#include "classroom/transport/Transport.h"

#include "classroom/protocol/Constants.h"
#include "core/log/Log.h"
#include "platform/runtime/Error.h"

#include <QtEndian>

#include <enet/enet.h>

#include <utility>

namespace movra::classroom {

using core::Log;

namespace {

constexpr size_t MAX_PEERS = 512;

// ENet orders each channel on its own, so an unreliable packet does not wait behind a reliable one
// that is being sent again.
enum Channel { RELIABLE, UNRELIABLE, CHANNEL_COUNT };

/// A device that stays silent is given up between these times.
constexpr enet_uint32 SHORTEST_TIMEOUT_MS = 5000;
constexpr enet_uint32 LONGEST_TIMEOUT_MS = 15000;

/// The memory one peer can claim. It is above the capacity so that a payload just too large is seen and reported.
constexpr size_t PEER_BUFFER_BYTES = 256 * 1024;

/// Each oversize datagram ends one exchange with an error; so many are read past in one poll.
constexpr int MAX_SOCKET_ERRORS = 64;

/// The filter below is called without a context of ours.
thread_local int foreignDatagrams = 0;

/// Whether the datagram just read asks for a connection or comes from the peer that it names.
bool IsOfThisTransport(const ENetHost& host)
{
    // Two bytes of peer id and four of command header: anything under six bytes is refused before
    // the header is read.
    if (host.receivedDataLength < sizeof(enet_uint16) + sizeof(ENetProtocolCommandHeader))
        return false;
    const auto header = qFromBigEndian<enet_uint16>(host.receivedData);
    // The low 12 bits name the peer and flags share the rest: 0x8003 is peer 3 with the sent-time
    // flag. All 12 bits set means that the sender has no peer id yet, which is acceptable only for
    // a connect command. That command starts at byte 4 when the sent time is present, as in
    // 0x8FFF, and otherwise at byte 2.
    const size_t peer = header & ENET_PROTOCOL_MAXIMUM_PEER_ID;
    if (peer == ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        const size_t command =
            header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof(header);
        return host.receivedDataLength >= command + sizeof(ENetProtocolConnect)
               && (host.receivedData[command] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
    }
    // The range check must come first, because the id is taken from the datagram and indexes the
    // array.
    return peer < host.peerCount && host.peers[peer].address.host == host.receivedAddress.host
           && host.peers[peer].address.port == host.receivedAddress.port;
}

// ENet's intercept callback: 0 lets ENet handle the datagram, 1 marks it as consumed, and ENet
// goes on to the next.
int DropForeignDatagram(ENetHost* host, ENetEvent*)
{
    if (IsOfThisTransport(*host))
        return 0;
    ++foreignDatagrams;
    return 1;
}

// True only when ENet has filled in an event; false covers both a quiet socket and a failure. A
// failure with errno at zero or EWOULDBLOCK counts as one dropped datagram and is tried again, up
// to the limit.
bool Exchange(ENetHost* host, ENetEvent& event)
{
    int outcome = -1;
    for (int attempt = 0; outcome < 0 && attempt < MAX_SOCKET_ERRORS; ++attempt) {
        // A successful call does not reset errno, so an old value would pass for a network
        // failure.
        errno = 0;
        outcome = enet_host_service(host, &event, 0);
        if (outcome < 0 && errno != 0 && errno != EWOULDBLOCK)
            break; // the network is down, and the connections will time out
        if (outcome < 0)
            ++foreignDatagrams;
    }
    // Takes the count from the filter and the loop together and resets it, so many datagrams give
    // one line of log.
    if (const int dropped = std::exchange(foreignDatagrams, 0))
        Log::PrintWarning(QString("Dropped %1 foreign datagram(s)").arg(dropped), core::MessageTag::Connection);
    return outcome > 0;
}

ENetHost* CreateHost(const ENetAddress* address, size_t peers)
{
    // Runs once for the process. A failure is remembered, and every later call then returns null.
    static const bool initialized = enet_initialize() == 0;
    return initialized ? enet_host_create(address, peers, CHANNEL_COUNT, 0, 0) : nullptr;
}

ENetAddress ToENet(const QHostAddress& address, quint16 port)
{
    // ENet keeps the address in network byte order but the port in the machine's own, so only the
    // address is converted.
    return {qToBigEndian(address.toIPv4Address()), port};
}

// Needed at every Connect event, because ENet puts a peer's settings back to its defaults when the
// slot is reset.
void Configure(ENetPeer* peer)
{
    enet_peer_timeout(peer, 0, SHORTEST_TIMEOUT_MS, LONGEST_TIMEOUT_MS);
    // With any deceleration ENet itself discards unreliable packets, answers among them, when the round trip varies.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

QByteArray TakePayload(ENetPacket* packet)
{
    // A received packet belongs to the caller, so its bytes are copied before it is destroyed.
    QByteArray payload(reinterpret_cast<const char*>(packet->data), static_cast<qsizetype>(packet->dataLength));
    enet_packet_destroy(packet);
    return payload;
}

} // namespace

std::unique_ptr<Transport> Transport::Listen(const QHostAddress& address, quint16 port)
{
    const ENetAddress local = ToENet(address, port);
    ENetHost* host = CreateHost(&local, MAX_PEERS);
    return std::unique_ptr<Transport>(host ? new Transport(host) : nullptr);
}

std::unique_ptr<Transport> Transport::Connect(const QHostAddress& address, quint16 port)
{
    ENetHost* host = CreateHost(nullptr, 1);
    if (!host)
        throw Error("Failed to open a socket");
    // Owned from here on, so the throw below also destroys the host.
    std::unique_ptr<Transport> transport(new Transport(host));
    const ENetAddress remote = ToENet(address, port);
    ENetPeer* peer = enet_host_connect(host, &remote, CHANNEL_COUNT, 0);
    if (!peer)
        throw Error("Failed to open a connection");
    // Configure() runs only once connected, so the limits are also set here for an attempt that is
    // never answered.
    enet_peer_timeout(peer, 0, SHORTEST_TIMEOUT_MS, LONGEST_TIMEOUT_MS);
    // The id exists before the handshake ends, so a timeout can be reported as Disconnect and
    // Poll() finds this id at Connect. Until then IsOpen() is already true, but ENet refuses to
    // send.
    transport->Open(peer);
    return transport;
}

Transport::Transport(ENetHost* host) : _host(host)
{
    _host->maximumPacketSize = PEER_BUFFER_BYTES;
    _host->maximumWaitingData = PEER_BUFFER_BYTES;
    _host->intercept = DropForeignDatagram;
}

Transport::~Transport()
{
    // Must come first, since disconnecting at once discards the peer's queues. The loop covers
    // every slot, not just `_peers`, to reach peers that Close() has removed but ENet still holds.
    Flush();
    for (size_t slot = 0; slot < _host->peerCount; ++slot)
        enet_peer_disconnect_now(&_host->peers[slot], 0);
    enet_host_destroy(_host);
}

// Loops past whatever gives no event, such as an oversize payload, so an empty result means that
// ENet had nothing more to give.
std::optional<Transport::Event> Transport::Poll()
{
    for (ENetEvent event; Exchange(_host, event);) {
        const auto connection = FindConnection(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Configure(event.peer);
            return Event{Event::Kind::Connect, connection ? *connection : Open(event.peer)};
        }
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const QByteArray payload = TakePayload(event.packet);
            if (payload.size() > Constants::PAYLOAD_CAPACITY)
                Log::PrintWarning(QString("Dropped a payload of %1 bytes, more than the %2 that a message may have")
                                      .arg(payload.size())
                                      .arg(Constants::PAYLOAD_CAPACITY),
                                  core::MessageTag::Connection);
            else if (connection)
                return Event{Event::Kind::Data, *connection, payload};
        } else if (connection) {
            // Erased before it is reported: ENet reuses peer slots, and an old entry would give
            // the next device on this slot the old id.
            _peers.erase(*connection);
            return Event{Event::Kind::Disconnect, *connection};
        }
    }
    return std::nullopt;
}

void Transport::Flush()
{
    enet_host_flush(_host);
}

bool Transport::SendReliable(int connection, const QByteArray& payload)
{
    return payload.size() <= Constants::PAYLOAD_CAPACITY
           && Send(connection, payload, RELIABLE, ENET_PACKET_FLAG_RELIABLE);
}

bool Transport::SendUnreliable(int connection, const QByteArray& payload)
{
    // The largest payload that ENet sends unsplit: an mtu of 1400 less 4 and 24 bytes of headers
    // leaves 1372. Above that ENet would send reliable fragments, even without the reliable flag.
    const size_t room = _host->mtu - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
    return std::cmp_less_equal(payload.size(), room) && Send(connection, payload, UNRELIABLE, 0);
}

void Transport::Close(int connection)
{
    // The id is gone at once, while ENet keeps the peer until its queued packets are acknowledged.
    // An unknown id does nothing.
    if (const auto entry = _peers.extract(connection)) {
        enet_peer_disconnect_later(entry.mapped(), 0);
        Flush();
    }
}

int Transport::Open(ENetPeer* peer)
{
    _peers[++_lastConnection] = peer;
    return _lastConnection;
}

std::optional<int> Transport::FindConnection(const ENetPeer* peer) const
{
    for (const auto& [connection, candidate] : _peers) {
        if (candidate == peer)
            return connection;
    }
    return std::nullopt;
}

// The connection must be open, as at() throws otherwise. False means that ENet refused the packet,
// for instance because the handshake is not finished.
bool Transport::Send(int connection, const QByteArray& payload, int channel, quint32 flags)
{
    ENetPacket* packet = enet_packet_create(payload.constData(), static_cast<size_t>(payload.size()), flags);
    if (enet_peer_send(_peers.at(connection), static_cast<enet_uint8>(channel), packet) == 0)
        return true;
    // ENet takes over a packet only when the send succeeds.
    enet_packet_destroy(packet);
    return false;
}

} // namespace movra::classroom
