/*
 * Drives the joining app's window as a student or teacher would, while the test itself plays the
 * host. The app finds the host over a fake local network and goes from the search to the code, the
 * name and the questions. The test sends quiz messages through the host's connector, and what the
 * app sends back gathers in one list. The host takes connections just while the test lets it,
 * which is how the search, a missing reply and a reconnection are brought about.
 */
#include "classroom/admission/Connector.h"
#include "classroom/admission/TextIds.h"
#include "classroom/discovery/Broadcaster.h"
#include "classroom/join/JoinApp.h"
#include "classroom/transport/ServerBehavior.h"
#include "core/texts/TextFieldData.h"
#include "platform/runtime/Ownership.h"
#include "tests/classroom/support/Peer.h"
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/theme/Theme.h"

namespace movra::classroom {
namespace {

using namespace test;

/// The joining app in its window, and a host whose quiz the test plays by hand.
class JoinAppJourney : public InterfaceFixture
{
protected:
    // The services are bound before the page is made, because the page is given them at its
    // creation.
    JoinAppJourney()
    {
        network.ConnectWifi();
        JoinApp::BindServices(services);
        app = stage.Instantiate("classroom/join/JoinApp.qml", stage.SceneLayer(), services);
        QObject::connect(&host, &Connector::OnMessageReceiveEvent,
                         [this](const NetworkMessage& message) { received.push_back(message); });
    }

    // The page goes first, while the services and the host still exist: members are destroyed
    // after this body has run.
    ~JoinAppJourney() override { DestroyNow(app); }

    void EnterCode(const QString& code)
    {
        user.Click("codeField");
        // A student code has three digits, so three Backspaces clear what an earlier attempt left.
        // In an empty field they change nothing.
        for (int digit = 0; digit < 3; ++digit)
            user.Key(Qt::Key_Backspace);
        user.Type(code);
        user.Click("sendCode");
    }

    /// Leaves what the click made the app send in `received`.
    void ClickAndListen(const QString& name)
    {
        // Cleared first, so that the wait ends with a new message and the caller finds it at index
        // 0.
        received.clear();
        user.Click(name);
        EXPECT_TRUE(RunUntil([&] { return !received.empty(); }));
    }

    bool IsUsable(const QString& name) const { return user.Find(name)->property("usable").toBool(); }

    FakeLocalNetwork& network = system.localNetwork;
    // The manager is built from the broadcaster and the server, and the host from the manager. The
    // order of these declarations has to stay, since members are built downwards and destroyed
    // upwards.
    Broadcaster broadcaster{network, system.device};
    ServerBehavior server;
    HostNetworkManager manager{broadcaster, server};
    Connector host{manager};
    std::vector<NetworkMessage> received;

    Context services{&context};
    QQuickItem* app = nullptr;
};

TEST_F(JoinAppJourney, AStudentJoinsAnswersAndSeesTheScore)
{
    system.preferences.SetString("PlayerName", "Annabel");
    user.Find("Looking for your class…");
    user.Screenshot("join-start");
    host.EnableNewConnections();
    // Takes the name Anna, so that the app's first choice is refused below.
    Peer rival;
    rival.JoinAsStudent(host.GetStudentCode(false), "Anna");

    user.Find("codeField");
    user.Type("0x0");
    EXPECT_FALSE(IsUsable("sendCode"));
    EnterCode("000");
    // Says that the code is wrong. The app stays at the code, so the right one can follow.
    user.Find("Неверный код");
    user.Screenshot("join-code");
    EnterCode(host.GetStudentCode(false));

    user.Find("nameOffer");
    // The stored name is just offered: the field starts empty, and an empty name cannot be sent.
    EXPECT_FALSE(IsUsable("sendName"));
    user.Type("Anna");
    user.Key(Qt::Key_Return);
    // Says that the name is already taken.
    user.Find("Это имя уже занято");
    user.Screenshot("join-name");
    // Taking the offer replaces the typed Anna with Annabel but does not send it. The two letters
    // added at its end make Annabelle, the name that is sent and stored.
    user.Click("nameOffer");
    EXPECT_FALSE(user.Sees("nameOffer"));
    user.Click("nameField");
    user.Key(Qt::Key_End);
    user.Type("le");
    user.Click("sendName");
    user.Find("readyPanel");
    EXPECT_EQ(system.preferences.GetString("PlayerName"), "Annabelle");

    // An option gives its id before its place, so Camshaft has id 2 and place 1. The two differ on
    // purpose for the check of AnswerId below. The tags in the question have to appear as plain
    // text.
    host.SendMessage(QuizQuestionMessage{
        "Which part turns <i>fastest</i>?", {{2, 1, "Camshaft"}, {0, 2, "Crankshaft"}, {1, 3, "Piston"}}, 2, 5});
    user.Find("Which part turns <i>fastest</i>?");
    EXPECT_TRUE(user.Sees("2/5"));
    Advance(4);
    ClickAndListen("Camshaft");
    const auto answer = std::get<QuizAnswerMessage>(received.at(0).Body);
    EXPECT_EQ(answer.AnswerId, 2);
    // The app measures the time itself: 4 seconds were moved on by hand, and up to one more may
    // pass while the test waits.
    EXPECT_NEAR(answer.TimeSpent, 4.5, 0.5);
    EXPECT_FALSE(IsUsable("studentOption"));

    host.SendMessage(QuizCorrectQuestionMessage{0});
    EXPECT_TRUE(user.Sees("Crankshaft", user.Find("check")->parentItem()));
    // The student's own wrong choice is told as plainly as the right answer.
    EXPECT_TRUE(user.Sees("Camshaft", user.Find("close")->parentItem()));
    const QImage revealed = user.Screenshot("join-question");
    const auto cardColour = [&](const char* answer) { return CardColour(revealed, *user.Find(answer)->parentItem()); };
    EXPECT_EQ(cardColour("Crankshaft"), ui::Theme::Positive());
    EXPECT_EQ(cardColour("Camshaft"), ui::Theme::Negative());
    EXPECT_EQ(cardColour("Piston"), ui::Theme::Card());

    host.SendMessage(QuizResultsMessage{80, 3675.9f});
    // The fraction is dropped, and 3675 = 61 * 60 + 15 is shown in minutes even beyond an hour.
    user.Find("61:15");
    EXPECT_TRUE(user.Sees("80"));
    user.Screenshot("join-result");

    // Closed before the device is let go, since the app looks for the host again by itself and
    // could otherwise be back before the search is seen.
    host.DisableNewConnections();
    host.Disconnect(host.GetAllConnectedDevices().back());
    user.Find("Looking for your class…");
    host.EnableNewConnections();
    user.Find("codeField");
}

TEST_F(JoinAppJourney, ACodeThatGetsNoReplyCanBeSentAgain)
{
    host.EnableNewConnections();
    user.Find("codeField");
    // The app has found the class by now, so its code goes to a host that does not reply.
    host.DisableNewConnections();
    EnterCode(host.GetStudentCode(false));
    EXPECT_FALSE(IsUsable("sendCode"));
    // The button comes back once the app gives up waiting. The code is still in the field, so one
    // click sends it again.
    EXPECT_TRUE(RunUntil([&] { return IsUsable("sendCode"); }));

    host.EnableNewConnections();
    user.Click("sendCode");
    user.Find("nameField");
}

TEST_F(JoinAppJourney, AHostThatRefusesTheDeviceIsHeardOut)
{
    const QString reason = core::TextFieldData::GetText(TextId::SimulatedClass);
    host.EnableNewConnections();
    // The code entered below is right, so the app has to show the host's reason and not the text
    // for a wrong code.
    host.RefuseAll(reason);
    user.Find("codeField");
    EnterCode(host.GetStudentCode(false));
    user.Find(reason);
    EXPECT_FALSE(user.Sees("Неверный код"));
    user.Screenshot("join-refused");

    // Lifts the refusal. The app is still at the code and gets in without a restart.
    host.RefuseAll({});
    EnterCode(host.GetStudentCode(false));
    user.Find("nameField");
}

TEST_F(JoinAppJourney, TheTeacherFollowsAndDrivesTheTest)
{
    // The lobby greets a teacher with its settings, but there is no lobby here, so the test does
    // it as soon as the connection is validated.
    QObject::connect(&host, &Connector::OnValidatedConnection,
                     [&] { host.SendMessage(ConnectionSettingsMessage{SaveWifiViewModel{}}); });
    host.EnableNewConnections();
    EnterCode(host.GetTeacherCode(false));
    user.Find("You are in. Watch the board.");

    host.SendMessage(QuizDataMessage{{"What drives the valves?", "How many strokes has a cycle?", "Is %1 a part?"}});
    // The view's active index is one less than the message's, so 0 gives -1, and the heading shows
    // the last question, number 3. The %1 must stay as written and not be filled in.
    host.SendMessage(QuizQuestionMessage{.Index = 0});
    user.Find("Вопрос 3: Is %1 a part?");
    auto* view = user.Find<TeacherQuestionView>();
    EXPECT_TRUE(RunUntil([&] { return view->property("studentCounterMarkup") == "0"; }));
    host.SendMessage(QuizParticipantsMessage{2, 5, {"Anna", "Ben"}});
    user.Find("2\tBen");
    EXPECT_EQ(view->property("studentCounterMarkup"), "2/<size=-4>5");
    EXPECT_EQ(view->property("activeQuestionIndex"), -1);

    user.Click("showAnswered");
    Advance(75);
    // The clock counts up from the question, and 75 seconds read 1:15.
    EXPECT_EQ(view->TimerText(), "1:15");
    view->SetActiveQuestion(1);
    user.Screenshot("join-teacher");

    const QQuickItem* panel = user.Find("answeredPanel");
    // A drag of 50 pixels springs back and one of 70 puts the panel down, so the limit lies
    // between them. The button has to follow the panel both times.
    for (const auto& [pixels, lowered] : {std::pair{50, 0.0}, {70, 1.0}}) {
        user.Drag(user.CentreOf(panel), user.CentreOf(panel) + QPoint(0, pixels));
        Advance(6);
        EXPECT_EQ(panel->property("lowered"), lowered);
        EXPECT_EQ(user.Find("showAnswered")->property("isOn"), lowered == 0);
    }

    for (const auto& [button, command] :
         {std::pair{"remoteNext", QuizState::NextQuestion}, {"remoteFinish", QuizState::Finish}}) {
        ClickAndListen(button);
        EXPECT_EQ(std::get<QuizStateMessage>(received.at(0).Body).QuizState, command);
    }

    // Closed so that the app stays at the search after it leaves. Cancel comes first and has to
    // keep the connection.
    host.DisableNewConnections();
    user.Click("Disconnect");
    user.Click("Cancel");
    user.Click("Disconnect");
    user.Click("confirmDisconnect");
    user.Find("Looking for your class…");
    EXPECT_TRUE(RunUntil([&] { return host.GetAllConnectedDevices().empty(); }));
}

} // namespace
} // namespace movra::classroom
