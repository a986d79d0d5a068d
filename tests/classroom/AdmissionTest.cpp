/*
 * Tests how a classroom host admits peers, gives them roles and names, and passes messages. The
 * fixture builds the host from the bottom up, broadcaster and server into the manager and that
 * into the connector, and peers then join over real sockets on a loopback address. Tests that need
 * peers open admission first. Much of what the host does returns nothing to the caller, so it is
 * judged by log lines, by the messages that reach the peers and by the list of connected devices.
 */
#include "classroom/admission/Connector.h"
#include "classroom/discovery/Broadcaster.h"
#include "classroom/protocol/Constants.h"
#include "classroom/protocol/WireForm.h"
#include "classroom/transport/ServerBehavior.h"
#include "core/console/Console.h"
#include "core/log/Log.h"
#include "core/texts/TextFieldData.h"
#include "tests/classroom/support/Intruder.h"
#include "tests/classroom/support/Peer.h"
#include "tests/core/support/ConsoleMark.h"
#include "tests/core/support/CoreTest.h"

namespace movra::classroom {
namespace {

using namespace test;

/// A host that finds its Wi-Fi only when admission opens.
class Admission : public CoreTest
{
protected:
    // The body runs after the members are built, so the broadcaster and the manager are
    // constructed before the Wi-Fi is there.
    Admission() { network.ConnectWifi(); }

    QString StudentCode() { return connector.GetStudentCode(false); }
    const std::vector<DevicePtr>& Devices() const { return connector.GetAllConnectedDevices(); }

    const QHostAddress address = FakeLocalNetwork::OwnLoopback();
    FakeLocalNetwork& network = system.localNetwork;
    // The order of these members matters: each constructor takes references to members declared
    // above it.
    Broadcaster broadcaster{network, system.device};
    ServerBehavior server;
    HostNetworkManager manager{broadcaster, server};
    Connector connector{manager};
};

TEST_F(Admission, TheCodeDecidesTheRoleAndNamesAreUnique)
{
    QStringList validated;
    QObject::connect(&connector, &Connector::OnValidatedConnection,
                     [&](const DevicePtr& device) { validated << device->Username; });
    connector.EnableNewConnections();
    Peer teacher, anna, other;

    const auto refusal = anna.EnterCode("000");
    EXPECT_EQ(refusal.As<DeviceAuthorizationRequestMessage>()->RequestType, AuthRequestType::NotifyError);
    EXPECT_EQ(refusal.As<DeviceAuthorizationRequestMessage>()->Message, "Неверный код");
    EXPECT_EQ(anna.EnterCode(StudentCode()).Headers["isAdmin"], "false");
    EXPECT_EQ(teacher.EnterCode(connector.GetTeacherCode(false)).Headers["isAdmin"], "true");
    other.EnterCode(StudentCode());

    EXPECT_EQ(anna.AskName("Anna").ResponseType, NameChangeResposeType::Success);
    EXPECT_EQ(other.AskName("Anna").Message, "This name is already taken");
    EXPECT_EQ(other.AskName("Teacher").ResponseType, NameChangeResposeType::AlreadyExists);
    // Asking again for one's own name is no collision.
    EXPECT_EQ(anna.AskName("Anna").ResponseType, NameChangeResposeType::Success);
    EXPECT_EQ(teacher.AskName("Boss").ResponseType, NameChangeResposeType::Success);
    // The teacher's code validates at once, under the name Teacher, which is why another peer
    // could not take that name. Anna appears twice because her repeated request counts again,
    // while the refused requests and the teacher's change to Boss add nothing.
    EXPECT_EQ(validated, QStringList({"Teacher", "Anna", "Anna"}));
}

TEST_F(Admission, SomeCodesGetNoAnswer)
{
    connector.EnableNewConnections();
    Peer anna, twin, late;
    anna.EnterCode(StudentCode());
    const auto expectSilence = [&](Peer& peer) {
        peer.SendCode(StudentCode());
        // Syncing before the count makes zero mean that no answer came, rather than that it is
        // still on its way.
        peer.Sync();
        EXPECT_EQ(peer.Count<DeviceAuthorizationRequestMessage>(), 0);
        EXPECT_EQ(Devices().size(), 1u);
    };

    // Three cases with a correct code: a known device id on a second connection, a new id on a
    // connection already admitted, and a newcomer after admission has closed.
    twin.deviceId = anna.deviceId;
    expectSilence(twin);
    anna.deviceId = "a second id on the same connection";
    expectSilence(anna);
    connector.DisableNewConnections();
    expectSilence(late);

    anna.client.Disconnect();
    EXPECT_TRUE(RunUntil([&] { return Devices().empty(); }));
}

TEST_F(Admission, ChannelsHaveDistinctCodesAndWaitForTheTexts)
{
    // If codes are three digits, there are at most 1000 of them. Without a rule that excludes the
    // teacher's code, 5000 random draws would miss it less than once in a hundred runs.
    for (int draw = 0; draw < 5000; ++draw) {
        const QString code = connector.GetStudentCode(true);
        ASSERT_EQ(code.size(), 3);
        ASSERT_NE(code, connector.GetTeacherCode(false));
    }
    EXPECT_THROW(manager.AddChannel("Student", false), Error);
    EXPECT_THROW(manager.GetConnectionCodeForRole("Guest", false), Error);

    // A host built while no texts are loaded refuses to open admission. Once they are loaded and a
    // frame has passed, its connector and manager agree on the teacher's code.
    core::TextFieldData::Reset();
    HostNetworkManager early(broadcaster, server);
    Connector waiting(early);
    EXPECT_THROW(waiting.EnableNewConnections(), Error);
    core::TextFieldData::Init({});
    Frames();
    EXPECT_EQ(waiting.GetTeacherCode(false), early.GetConnectionCodeForRole("Teacher", false));
}

TEST_F(Admission, AnyoneGetsTextsAndAnUnknownIdIsNoCorruption)
{
    connector.EnableNewConnections();
    Peer stranger;
    // The peer has entered no code. The repeated id 5060 gives one entry in the answer, and the
    // unknown id gets a placeholder text without raising the corruption flag.
    stranger.Send(LocalizationSettingsRequestMessage{{5060, 424242, 5060}});
    const std::map<int, QString> expected{{5060, "Student"}, {424242, "#text"}};
    EXPECT_EQ(stranger.Next<LocalizationSettingsResponseMessage>().LabelValues, expected);
    EXPECT_FALSE(core::TextFieldData::CorruptedTextFound);
}

TEST_F(Admission, ABusyPortKeepsTheHostSilentUntilTheNextTry)
{
    QUdpSocket squatter;
    QUdpSocket listener;
    // With the message port taken, the host could not serve those who answer its announcement, so
    // the listener must hear nothing.
    ASSERT_TRUE(squatter.bind(address, Constants::MESSAGE_PORT));
    ASSERT_TRUE(listener.bind(address, Constants::BROADCAST_RECEIVER_PORT));
    connector.EnableNewConnections();
    Advance(1);
    EXPECT_EQ(CountLogged("Failed to bind to port 8003"), 1);
    EXPECT_FALSE(listener.hasPendingDatagrams());

    squatter.close();
    connector.EnableNewConnections();
    EXPECT_TRUE(RunUntil([&] { return listener.hasPendingDatagrams(); }));
    Peer().JoinAsStudent(StudentCode(), "Anna");
}

TEST_F(Admission, OneMessageLeavesEachFrameAndNoneBlocksTheQueue)
{
    connector.EnableNewConnections();
    Peer anna, ben;
    anna.EnterCode(StudentCode());
    ben.EnterCode(StudentCode());
    // Copied out of the list, since the disconnect below removes the device from it. The pointer
    // is still needed for its id at the end.
    const DevicePtr gone = Devices().back();

    connector.SendMessage(GenericMessage{QString(29000, 'x')});
    connector.SendMessage(GenericMessage{QString(30000, 'y')}, Devices().front());
    connector.SendMessage(GenericMessage{"last"}, Devices().front());
    connector.Disconnect(gone);
    // A message to a device that has left is refused at the call and does not enter the queue.
    EXPECT_THROW(connector.SendMessage(GenericMessage{}, gone), Error);

    // Three calls make four queue entries, because the first message goes to both peers. The
    // frames then bring, in order: the text to Anna, the copy for the departed Ben, the 30000
    // characters that the transport refuses, and "last". The zero count before each frame shows
    // that no entry leaves early.
    for (const char* line : {"xxxx", "recipient is not found", "refused by the transport", "\"last\""}) {
        EXPECT_EQ(CountLogged(line), 0) << line;
        Frames();
        EXPECT_GE(CountLogged(line), 1) << line;
    }
    EXPECT_EQ(anna.Next<GenericMessage>().Text.size(), 29000);
    EXPECT_EQ(anna.Next<GenericMessage>().Text, "last");
    EXPECT_TRUE(RunUntil([&] { return !ben.isConnected; }));

    Peer successor;
    successor.EnterCode(StudentCode());
    // Internal ids are not reused, so a late message for the old device cannot reach its
    // successor.
    EXPECT_GT(Devices().back()->InternalId, gone->InternalId);
}

TEST_F(Admission, GarbageIsLoggedAndDroppedWhileTheClassGoesOn)
{
    core::Console console;
    core::Log::Init(&console);
    // The log points at the local console. Declared after it, the guard runs before the console is
    // destroyed, also when an ASSERT leaves the test early.
    const auto detach = qScopeGuard([] { core::Log::Shutdown(); });
    const ConsoleMark mark(console);
    connector.EnableNewConnections();
    Peer anna;
    anna.EnterCode(StudentCode());
    int relayed = 0;
    QObject::connect(&connector, &Connector::OnMessageReceiveEvent, [&] { ++relayed; });

    QUdpSocket noise;
    for (const int size : {0, 1, 64, 1400, 9000})
        noise.writeDatagram(QByteArray(size, '\x7f'), address, Constants::MESSAGE_PORT);

    Intruder intruder(address);
    // Broken JSON, an oversized payload, and a well-formed message from a sender that was not
    // admitted. The log line of the last one ends the wait below.
    for (const QByteArray& payload :
         {QByteArray("{\"$type\":"), QByteArray(30001, ' '), WriteMessage(QuizAnswerMessage{"Q"})})
        intruder.Send(payload);
    ASSERT_TRUE(intruder.ServeUntil([] { return CountLogged("No registered devices with internal ID") == 1; }));
    anna.Send(GenericMessage{QString(2000, 'x')});

    EXPECT_EQ(anna.AskName("Anna").ResponseType, NameChangeResposeType::Success);
    // Anna's text of 2000 characters is dropped with a warning, which leaves her name request as
    // the one message relayed.
    EXPECT_EQ(relayed, 1);
    // What the peers send is their fault, not the host's: a warning, never an error.
    const QStringList said = mark.AboveInformation();
    const auto warnings = [&](const QString& text) {
        return said.filter(QRegularExpression("^Warning: Dropped .*" + QRegularExpression::escape(text))).size();
    };
    // UDP does not promise that all five datagrams arrive, so one warning is enough here.
    EXPECT_GE(warnings("foreign datagram"), 1);
    EXPECT_EQ(warnings("unreadable message"), 1);
    EXPECT_EQ(warnings("a payload of 30001 bytes"), 1);
    EXPECT_EQ(warnings("a GenericMessage: its"), 1);
    EXPECT_EQ(said.filter(QRegularExpression("^Error: ")), QStringList());
}

} // namespace
} // namespace movra::classroom
