/*
 * Sends the host's discovery datagram every 500 ms from a UDP socket bound to the Wi-Fi address.
 * The constructor tries to bind at once, and SendLoop tries again while the socket is unbound.
 * Starting and stopping affect only the loop.
 */
#include "classroom/discovery/Broadcaster.h"

#include "classroom/discovery/HostConnectionDevice.h"
#include "classroom/protocol/Constants.h"
#include "core/log/Log.h"
#include "platform/runtime/Async.h"
#include "platform/system/IDevice.h"

namespace movra::classroom {

using core::Log;

Broadcaster::Broadcaster(ILocalNetwork& network, IDevice& device) : _network(network), _device(device)
{
    Bind();
}

void Broadcaster::StartBroadcasting()
{
    // A second call leaves the running loop alone, so the pace of the datagrams does not change.
    if (!_sendLoop.IsRunning())
        _sendLoop = SendLoop();
}

void Broadcaster::StopBroadcasting()
{
    _sendLoop.Reset();
}

std::optional<QHostAddress> Broadcaster::GetWifiAddress() const
{
    // The qualification is needed: the member of the same name hides the free function.
    return classroom::GetWifiAddress(_network);
}

void Broadcaster::Bind()
{
    const auto address = GetWifiAddress();
    if (!address)
        return;
    // The exchange returns the previous result, so only a change to failing is logged. For fail,
    // fail, success, fail, the first and the last are.
    const bool wasFailing =
        std::exchange(_isBindFailing, !_socket.bind(*address, Constants::BROADCAST_TRANSMITTER_PORT));
    // The broadcast tries again every half second, so a port that stays taken is told of once.
    if (_isBindFailing && !wasFailing)
        Log::PrintWarning(QString("Failed to bind to port %1: %2, trying again")
                              .arg(Constants::BROADCAST_TRANSMITTER_PORT)
                              .arg(_socket.errorString()),
                          core::MessageTag::Connection);
}

void Broadcaster::BroadcastSignal()
{
    if (!IsInitialized()) {
        Log::Print("Socket is not initialized");
        return;
    }
    const HostConnectionDevice host{_device.TypeName(), _device.UniqueId(), _device.Name()};
    _socket.writeDatagram(host.ToDatagram(), _network.BroadcastAddress(), Constants::BROADCAST_RECEIVER_PORT);
}

Task<> Broadcaster::SendLoop()
{
    for (;;) {
        if (!IsInitialized())
            Bind();
        BroadcastSignal();
        co_await Delay(500ms);
    }
}

} // namespace movra::classroom
