#include "tests/classroom/support/Intruder.h"

#include "classroom/protocol/Constants.h"
#include "tests/platform/support/Time.h"

#include <QtEndian>

#include <enet/enet.h>

#include <stdexcept>

namespace movra::test {

Intruder::Intruder(const QHostAddress& host) : _host(enet_host_create(nullptr, 1, 1, 0, 0), enet_host_destroy)
{
    const ENetAddress address{qToBigEndian(host.toIPv4Address()), classroom::Constants::MESSAGE_PORT};
    _connection = enet_host_connect(_host.get(), &address, 1, 0);
    if (!ServeUntil([this] { return _connection->state == ENET_PEER_STATE_CONNECTED; }))
        throw std::logic_error("The intruder was never connected");
}

Intruder::~Intruder() = default;

void Intruder::Send(const QByteArray& payload)
{
    enet_peer_send(_connection, 0, enet_packet_create(payload.data(), payload.size(), ENET_PACKET_FLAG_RELIABLE));
}

bool Intruder::ServeUntil(const std::function<bool()>& condition)
{
    return RunUntil([&] {
        for (ENetEvent event; enet_host_service(_host.get(), &event, 0) > 0;)
            enet_packet_destroy(event.packet);
        return condition();
    });
}

} // namespace movra::test
