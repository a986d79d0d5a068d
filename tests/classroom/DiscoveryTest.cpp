/*
 * Tests both ends of host discovery: the choice of the Wi-Fi address, the host's periodic
 * announcement and the device's recognition of it. Network interfaces come from a fake, while
 * datagrams travel through real sockets on a loopback address. Time is advanced by hand, so
 * announcements can be counted exactly, and waiting for datagrams goes through RunUntil.
 */
#include "classroom/discovery/Broadcaster.h"
#include "classroom/discovery/ServerReceiver.h"
#include "classroom/protocol/Constants.h"
#include "tests/core/support/CoreTest.h"
#include "tests/platform/support/FakeLocalNetwork.h"
#include "tests/platform/support/Time.h"

#include <QNetworkDatagram>

namespace movra::classroom {
namespace {

using namespace test;

class Discovery : public CoreTest
{
protected:
    FakeLocalNetwork& network = system.localNetwork;
    const QHostAddress address = FakeLocalNetwork::OwnLoopback();
};

TEST_F(Discovery, ChoosesTheWifiAddress)
{
    const auto ip = [](const char* text) { return QHostAddress(text); };
    const NetworkInterface wired{"eth0", ip("10.0.0.2"), QNetworkInterface::Ethernet};
    const NetworkInterface wireless{"wlp3s0", ip("10.0.0.3")};
    const NetworkInterface named{"wlan1", ip("10.0.0.4"), QNetworkInterface::Ethernet, false};
    // The name outranks the type: wlan1 wins over wlp3s0 although it is marked as Ethernet and its
    // last field is false, a value that rules out wlp3s0 in the sixth case. In the fifth, a wlan0
    // without an address makes the choice fall back to wlp3s0, not on to wlan1.
    const std::pair<std::vector<NetworkInterface>, QString> cases[] = {
        {{wired}, ""},
        {{wired, wireless}, "10.0.0.3"},
        {{wireless, named}, "10.0.0.4"},
        {{{"wlan0", ip("192.168.43.1")}, named}, "10.0.0.4"},
        {{wireless, {"wlan0", {}}, named}, "10.0.0.3"},
        {{{"wlp3s0", ip("10.0.0.3"), QNetworkInterface::Wifi, false}}, ""},
        {{wired, {"wlp3s0", {}}}, ""},
    };
    for (const auto& [interfaces, expected] : cases) {
        network.interfaces = interfaces;
        EXPECT_EQ(GetWifiAddress(network).value_or(QHostAddress()).toString(), expected);
    }
    // One line for each case without an address: the first, the sixth and the seventh.
    EXPECT_EQ(CountLogged("No connection to WIFI"), 3);
}

TEST_F(Discovery, AnnouncesTwiceASecondOnceWifiAndPortAreThere)
{
    QUdpSocket listener;
    QUdpSocket squatter;
    ASSERT_TRUE(listener.bind(address, Constants::BROADCAST_RECEIVER_PORT));
    ASSERT_TRUE(squatter.bind(address, Constants::BROADCAST_TRANSMITTER_PORT));
    Broadcaster broadcaster(network, system.device);
    broadcaster.StartBroadcasting();
    // The second start must not add a second series of announcements, which would double the
    // number counted below.
    broadcaster.StartBroadcasting();
    network.ConnectWifi();
    Advance(0.75);
    EXPECT_EQ(CountLogged("Socket is not initialized"), 2);
    EXPECT_EQ(CountLogged("Failed to bind to port 8001"), 1);

    squatter.close();
    Advance(1);
    broadcaster.StopBroadcasting();
    // Two announcements fit into the second before the stop. If the broadcaster went on, these two
    // seconds would add more, and the final check for pending datagrams would find them.
    Advance(2);
    for (int count = 0; count < 2; ++count) {
        ASSERT_TRUE(RunUntil([&] { return listener.hasPendingDatagrams(); }));
        const QNetworkDatagram datagram = listener.receiveDatagram();
        EXPECT_EQ(datagram.senderPort(), 8001);
        // Compared byte for byte, so the order and spelling of the fields and the null address are
        // part of the format.
        EXPECT_EQ(datagram.data(), R"({"DevicType":"Desktop","DeviceIdentifier":"0123456789abcdef0123456789abcdef",)"
                                   R"("Address":null,"DeviceName":"Test device","ConnectionKey":")"
                                       + QByteArray(Constants::CONNECTION_KEY) + R"("})");
    }
    EXPECT_FALSE(listener.hasPendingDatagrams());
}

TEST_F(Discovery, ADeviceKnowsBothFormsOfTheKeyAndNothingElse)
{
    ServerReceiver receiver(network);
    int hosts = 0;
    QObject::connect(&receiver, &ServerReceiver::OnSuccessfulAuthentificationEvent, [&] { ++hosts; });
    receiver.SetReceivingState(true);

    const QByteArray key = Constants::CONNECTION_KEY;
    // The first four are near misses: the key with a trailing space, JSON that is no object, an
    // object in place of the key, and the key under another field. The two accepted forms, the
    // bare key and the key in its field, come last, so that the others have been read when the
    // second host is counted.
    const QByteArray datagrams[] = {key + " ",
                                    "[]",
                                    R"({"ConnectionKey":{}})",
                                    R"({"DeviceName":")" + key + R"("})",
                                    key,
                                    R"({"ConnectionKey":")" + key + R"("})"};
    QUdpSocket sender;
    for (const QByteArray& datagram : datagrams)
        sender.writeDatagram(datagram, address, Constants::BROADCAST_RECEIVER_PORT);
    EXPECT_TRUE(RunUntil([&] { return hosts == 2; }));
    EXPECT_EQ(CountLogged("foreign datagram"), 4);

    receiver.SetReceivingState(false);
    // The empty datagram follows the key and serves as an end mark: once "No data" is logged, the
    // key has been read too, and an unchanged count shows that it was ignored.
    for (const QByteArray& datagram : {key, QByteArray("")})
        sender.writeDatagram(datagram, address, Constants::BROADCAST_RECEIVER_PORT);
    EXPECT_TRUE(RunUntil([] { return CountLogged("No data") == 1; }));
    EXPECT_EQ(hosts, 2);
}

} // namespace
} // namespace movra::classroom
