#pragma once

#include "platform/system/ILocalNetwork.h"

#include <unistd.h>

namespace movra::test {

/// A machine without any network at first. What it is given stays on loopback.
struct FakeLocalNetwork : ILocalNetwork
{
    /// An address that no other process uses, so that tests which run side by side can all take the same ports.
    static QHostAddress OwnLoopback() { return QHostAddress(0x7F400000u | static_cast<quint32>(getpid())); }

    void ConnectWifi() { interfaces = {{"wlan0", OwnLoopback()}}; }

    std::vector<NetworkInterface> Interfaces() const override { return interfaces; }
    QHostAddress BroadcastAddress() const override { return broadcastAddress; }
    QHostAddress ListenAddress() const override { return listenAddress; }

    std::vector<NetworkInterface> interfaces;
    QHostAddress broadcastAddress = OwnLoopback();
    QHostAddress listenAddress = OwnLoopback();
};

} // namespace movra::test
