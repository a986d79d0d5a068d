/*
 * Plays whole class quizzes with the app as the host and checks both ends: the host's screen, and
 * the messages that reach the devices. In the network tests scripted peers join with a code, take
 * messages from their inboxes with Next and answer them. In the simulated ones console commands
 * supply the students. The lobby has to be open before anyone joins, and the quiz starts from
 * there. Other tests follow the mailed results through failures and the lobby's settings through a
 * restart.
 */
#include "classroom/admission/Connector.h"
#include "classroom/discovery/ServerReceiver.h"
#include "classroom/discovery/WifiAddress.h"
#include "classroom/flow/QuizOnline.h"
#include "classroom/protocol/WireForm.h"
#include "core/log/FileSerializer.h"
#include "core/settings/ILocalSettings.h"
#include "platform/system/Files.h"
#include "platform/system/SystemPaths.h"
#include "tests/classroom/support/Intruder.h"
#include "tests/classroom/support/OwnNetwork.h"
#include "tests/classroom/support/Peer.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Samples.h"
#include "tests/journeys/support/Steps.h"
#include "ui/util/Engagements.h"

#include <gmock/gmock.h>

#include <QDir>

namespace movra::classroom {
namespace {

using namespace test;
using testing::HasSubstr;

/// A scripted device that finds the host by its broadcast.
struct RoamingPeer : Peer
{
    // The base gets an empty address because the host is not known yet. The receiver's event hands
    // what it found straight to the client, which then connects. As a member of the derived class
    // the receiver is destroyed before the client in the base, so it cannot signal a client that
    // is gone.
    explicit RoamingPeer(ILocalNetwork& network) : Peer(QHostAddress()), receiver(network)
    {
        receiver.SetReceivingState(true);
        connect(&receiver, &ServerReceiver::OnSuccessfulAuthentificationEvent, &client,
                &ClientBehavior::CreateConnection);
    }

    ServerReceiver receiver;
};

// Needs the console hotkeys switched on beforehand. The input is clicked again before each command
// so that it has the focus, and the console is closed at the end so that it does not lie over the
// screen for the caller's next clicks.
void TypeCommands(User& user, const QStringList& commands)
{
    user.Key(Qt::Key_QuoteLeft);
    user.Click("consoleMode");
    user.Click("Command");
    for (const QString& command : commands) {
        user.Click("consoleInput");
        user.Type(command);
        user.Key(Qt::Key_Return);
    }
    user.Click("closeConsole");
}

/// Switches Remember on and types the classroom's network, "Room 12" with the password "hunter2".
void RememberWifi(User& user)
{
    user.Click("rememberWifi");
    user.Click("wifiName");
    user.Type("Room 12");
    user.Click("wifiPassword");
    user.Type("hunter2");
}

class ClassroomJourney : public CourseJourney
{
protected:
    /// Gives the host the network's Wi-Fi, once the network has an address.
    void JoinWifi(const LocalNetwork& wifi)
    {
        // The address comes a little after the network, and the host must not take over the
        // interfaces before that. Tests that dereference GetWifiAddress later rely on this wait.
        ASSERT_TRUE(RunUntil([&] { return GetWifiAddress(wifi).has_value(); }));
        localNetwork.interfaces = wifi.Interfaces();
        localNetwork.broadcastAddress = wifi.BroadcastAddress();
    }
};
using OnlineClassroomJourney = OnlineJourney;

TEST_F(ClassroomJourney, AClassPlaysOverItsWifi)
{
    // Outside a network of its own the test hands over to a rerun and returns, so the rest of the
    // body runs just in the isolated process.
    if (!IsInOwnNetwork())
        return RerunInOwnNetwork();
    LocalNetwork wifi;
    JoinWifi(wifi);

    OpenCourse(Sample::Engine, "2");
    OpenLobby(user());
    const QString code = TextOf(user(), "studentCode");
    EXPECT_NE(code, TextOf(user(), "teacherCode"));
    EXPECT_TRUE(user().Sees("1:00"));
    EXPECT_EQ(user().FindAll("helpItem").size(), 17);
    EXPECT_FALSE(user().Sees("playerTime") || user().Sees("testLeft")
                 || user().Find("startQuiz")->property("usable").toBool());
    user().Screenshot("classroom-lobby-empty");

    QProcess joiningApp;
    joiningApp.start(BuildPath("bin/movra-join"));
    // The log entry shows that the separate program got its reply from the host. It is then
    // killed, so that it takes no part in the quiz.
    ASSERT_TRUE(RunUntil([] { return CountLogged("\"numOfDigits\":3") == 1; }))
        << "the real program finds the host unaided";
    joiningApp.kill();
    joiningApp.waitForFinished();

    RoamingPeer anna(wifi), ben(wifi), clara(wifi), teacher(wifi);
    anna.JoinAsStudent(code, "Anna");
    ben.JoinAsStudent(code, "Ben");
    clara.JoinAsStudent(code, "Clara");
    teacher.EnterCode(TextOf(user(), "teacherCode"));
    EXPECT_EQ(TextOf(user(), "joinedTeacher"), "0 Teacher");
    // Garbage is dropped, and said once each as what was dropped and why, since the class goes on.
    Intruder intruder(*GetWifiAddress(wifi));
    // The three payloads are JSON that breaks off, 40000 blanks, and a well-formed answer from a
    // device that never registered. The wait is for the last one's log entry, and the oversized
    // one must have been logged by then.
    for (const QByteArray& payload :
         {QByteArray("{\"$type\":"), QByteArray(40000, ' '), WriteMessage(QuizAnswerMessage{"Q"})})
        intruder.Send(payload);
    ASSERT_TRUE(intruder.ServeUntil([] { return CountLogged("No registered devices with internal ID") == 1; }));
    EXPECT_EQ(CountLogged("Dropped a payload of 40000 bytes"), 1);
    user().Click("startQuiz");
    // Each number is read 0.3 seconds into its second, away from the moment of change, and the
    // other 0.7 seconds complete the second.
    for (const char* number : {"3", "2", "1"}) {
        Advance(0.3);
        EXPECT_EQ(TextOf(user(), "countDown"), number);
        Advance(0.7);
    }
    EXPECT_EQ(teacher.Next<QuizDataMessage>().Questions.size(), 10u);

    anna.Answer(anna.Next<QuizQuestionMessage>(), "Connecting rod", 3);
    ben.Answer(ben.Next<QuizQuestionMessage>(), "Connecting rod", 5);
    user().Find("2 / 3");
    // The teacher is told after each answer, so the first message counts one and the second names
    // both. The total of 3 leaves the teacher out.
    EXPECT_EQ(teacher.Next<QuizParticipantsMessage>().AnsweredTotal, 1);
    const auto answered = teacher.Next<QuizParticipantsMessage>();
    EXPECT_EQ(answered.AnsweredNames, (std::vector<QString>{"Anna", "Ben"}));
    EXPECT_EQ(answered.Total, 3);
    // The lobby showed 1:00, so after 55 seconds the time is nearly up and the timer must have
    // changed its colour.
    Advance(55);
    EXPECT_EQ(user().Find("answerTimer")->property("color"), QColor("#DC2626"));
    user().Screenshot("classroom-question");
    user().Key(Qt::Key_F2);
    EXPECT_TRUE(LoggedMessages().contains("Camera"));
    // The third answer of three closes the question before its time is up. Clara is wrong and is
    // told the right option.
    clara.Answer(clara.Next<QuizQuestionMessage>(), "Flywheel");
    EXPECT_EQ(clara.Next<QuizCorrectQuestionMessage>().CorrectAnswerId, 1);
    Advance(2.5);
    user().Screenshot("classroom-reveal");

    const auto second = anna.Next<QuizQuestionMessage>();
    EXPECT_THAT(second.QuestionText.toStdString(), HasSubstr("energy of the fuel")) << "step 10 sorts before step 2";
    clara.Kill();
    anna.Answer(second, "A third");
    // Clara's lost connection lowers the total from 3 to 2.
    user().Find("1 / 2");
    // Syncing before each count lets messages on their way arrive, so an unchanged number means
    // that nothing was sent and not that it was still under way.
    teacher.Sync();
    const int toldOfAnswers = teacher.Count<QuizParticipantsMessage>();
    teacher.Send(QuizStateMessage{QuizState::NextQuestion});
    user().Find("correctMark");
    ben.Answer(ben.Next<QuizQuestionMessage>(), "A third");
    ben.Sync();
    teacher.Sync();
    EXPECT_TRUE(user().Sees("1 / 2"));
    EXPECT_EQ(teacher.Count<QuizParticipantsMessage>(), toldOfAnswers) << "an answer after the time counts nowhere";
    teacher.Send(QuizStateMessage{QuizState::Finish});
    EXPECT_EQ(anna.Next<QuizResultsMessage>().Score, 20);
    // The podium counts the two questions that were asked, not the ten of the course: Anna has two
    // of two right, which is 100, and Ben one of two, which is 50.
    EXPECT_THAT(TextOf(user(), "place1").toStdString(), HasSubstr("Anna Score 100"));
    EXPECT_THAT(TextOf(user(), "place2").toStdString(), HasSubstr("Ben Score 50"));

    user().Click("endQuiz");
    EXPECT_TRUE(RunUntil([&] { return !anna.isConnected && !ben.isConnected && !teacher.isConnected; }));
    EXPECT_TRUE(user().Sees("playerTime"));

    // Messages left over from the first quiz would otherwise be returned by the Next calls below.
    ben.inbox.clear();
    OpenLobby(user());
    // The student code from the first lobby still works in the second.
    ben.JoinAsStudent(code, "Ben");
    user().Click("startQuiz");
    ben.Answer(ben.Next<QuizQuestionMessage>(), "Connecting rod");
    user().Find("correctMark");
    ben.Next<QuizCorrectQuestionMessage>();
    // A short answer is asked with the course's options, so that pressing the only card is no way to be right.
    QuizQuestionMessage turns = ben.Next<QuizQuestionMessage>();
    // Ben is the only student, so each answer closes its question, and it does not matter here
    // whether he is right. The first question mentions the crankshaft too, which is why it is
    // answered before the loop. The verdict is taken from the inbox before the next question is
    // awaited.
    while (!turns.QuestionText.contains("crankshaft")) {
        ben.Answer(turns, turns.AnswerOptions.front().Text);
        ben.Next<QuizCorrectQuestionMessage>();
        turns = ben.Next<QuizQuestionMessage>();
    }
    QStringList offered;
    for (const AnswerOptionModel& option : turns.AnswerOptions)
        offered << option.Text;
    // The comparison ignores the order in which the options arrive.
    EXPECT_THAT(offered, testing::UnorderedElementsAre("1", "2", "4"));
    EXPECT_EQ(user().FindAll("classOption").size(), 3);
    user().Screenshot("classroom-short-answer");
    ben.Answer(turns, "2");
    EXPECT_EQ(ben.Next<QuizCorrectQuestionMessage>().CorrectAnswerId, 1);
    Quit();
    EXPECT_TRUE(RunUntil([&] { return !ben.isConnected; }));
    // The garbage sent earlier must not have been logged as an error either.
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

TEST_F(ClassroomJourney, ADeviceThatFindsASimulatedClassIsToldThatItTakesNone)
{
    if (!IsInOwnNetwork())
        return RerunInOwnNetwork();
    LocalNetwork wifi;
    JoinWifi(wifi);
    OpenCourse(Sample::Engine, "2");
    Service<core::ILocalSettings>().EnableConsoleHotkeys(true);
    // The simulation is switched on before the lobby opens, and its students are connected once
    // the lobby is there to take them.
    TypeCommands(user(), {"connector_proxy_on"});
    OpenLobby(user());
    TypeCommands(user(), {"connect_student 3", "auto_student_answer_on"});

    // It knows the real class's code, but the class that plays is not the real one.
    RoamingPeer eve(wifi);
    const NetworkMessage verdict = eve.EnterCode(Service<Connector>().GetStudentCode(false));
    EXPECT_EQ(verdict.As<DeviceAuthorizationRequestMessage>()->Message,
              "This quiz is only simulated on the teacher's computer, so no device can join it.");
    // Eve sends a name in spite of the refusal, as a joining device would, and still must not be
    // taken into the class.
    eve.Send(NameChangeRequestMessage{"Eve"});
    user().Click("startQuiz");
    // Ten seconds cover the countdown of three and lead into the first question, so a question
    // meant for Eve would have been sent by now.
    Advance(10);
    user().Find("answeredCount");
    eve.Sync();
    EXPECT_EQ(eve.Count<QuizQuestionMessage>(), 0);
}

TEST_F(OnlineClassroomJourney, ASimulatedClassPlaysAndTheResultsAreMailed)
{
    OpenCourse(Sample::Engine, "2");
    Service<core::ILocalSettings>().SetResultEmail("teacher@example.org");
    Service<core::ILocalSettings>().EnableConsoleHotkeys(true);
    int mailsSent = 0;
    const QObject listener;
    // The connection ends with the listener, which is destroyed before the counter that the lambda
    // writes to.
    QObject::connect(&ResultsView::Events(), &ResultsEvents::OnEmailSent, &listener, [&] { ++mailsSent; });

    TypeCommands(user(), {"connector_proxy_on"});
    OpenLobby(user());
    TypeCommands(user(), {"connect_student 30", "connect_teacher", "auto_student_answer_on"});
    EXPECT_EQ(TextOf(user(), "studentsCount"), "30");
    user().Find("qrCode");
    user().Screenshot("classroom-lobby");
    EXPECT_TRUE(RunUntil([&] { return WriteJson(server.Events()).contains(R"("Type":"QuizOnline")"); }, 20s));
    user().Click("startQuiz");
    user().Screenshot("classroom-countdown");
    Advance(10);
    EXPECT_TRUE(ui::Engagements::Instance().IsAnyActive()) << "nothing unasked may cover the class quiz";
    Advance(40);
    user().Find("place1");
    EXPECT_TRUE(ui::Engagements::Instance().IsAnyActive()) << "the results are the quiz's too";
    user().Screenshot("classroom-podium");

    user().Click("allResults");
    user().Screenshot("classroom-students");
    user().Click("questionsTab");
    user().Click(user().FindAll("Show answer").back());
    user().Screenshot("classroom-questions");
    user().Click("hideResultsList");
    user().Click(user().Find("Answers", user().Find("place1")));
    user().Screenshot("classroom-answers");

    user().Click("mailResults");
    user().Click("sendButton");
    // An empty name is refused on the form, and the mail goes out after the second press.
    user().Find("Name should not be empty");
    user().Click("name");
    user().Type("Class 7b");
    user().Click("sendButton");
    ASSERT_TRUE(RunUntil([&] { return mailsSent == 1; }));
    user().Find("The results have been sent");
    const Json mail = server.Mails().at(0);
    const QString body = ToText(mail["body"]);
    EXPECT_EQ(mail["to"][0], "teacher@example.org");
    EXPECT_TRUE(body.contains("<h1>Class 7b</h1>") && body.contains(Course().CourseData->GetName()));
    // One row for each of the 30 students; the connected teacher has none.
    EXPECT_EQ(body.count("class=\"data-row\""), 30);

    user().WaitUntilGone("The results have been sent");

    // Without the mail server the results are kept where the learners' reports go, and can be sent again.
    server.Stop();
    const auto mailFromTheScreen = [&] {
        user().Click("mailResults");
        user().Click("name");
        user().Type("Class 7b");
        user().Click("sendButton");
    };
    mailFromTheScreen();
    user().Find("Connection error");
    // The folder is expanded, made absolute and given native separators, because the toast is
    // compared with it letter for letter.
    const QString folder =
        QDir::toNativeSeparators(QDir(ExpandHome(Service<core::ILocalSettings>().GetResultPath())).absolutePath());
    EXPECT_EQ(TextOf(user(), "toastContent"), "The report was saved in " + folder + ".");
    Advance(0.5);
    user().Screenshot("classroom-results-not-mailed");
    // The old toast has to go first, or the next Find could be satisfied by it.
    user().WaitUntilGone("Connection error");
    // The refusal is handled, so it is said as it is, not as a failure that nobody caught.
    user().Find<QuizOnline>()->ResultsScreen().SendMail("Class 7b", "no address");
    user().Find("Connection error");
    EXPECT_EQ(CountLogged("Email has incorrect format"), 1);
    EXPECT_EQ(CountLogged("Unhandled error"), 0);
    const QStringList kept = QDir(folder).entryList({"*.html"});
    // One report comes from the stopped server and one from the malformed address. Both are kept.
    ASSERT_EQ(kept.size(), 2);
    for (const QString& file : kept)
        EXPECT_EQ(ReadFile(QDir(folder).filePath(file)).count("class=\"data-row\""), 30) << qPrintable(file);
    EXPECT_EQ(CountLogged("Failed email send"), 2);
    EXPECT_EQ(CountLogged("Sent email"), 1) << "only a mail that left is sent";
    EXPECT_EQ(mailsSent, 1);

    // A results folder that cannot keep them either is said to be so, not left unsaid.
    user().WaitUntilGone("Connection error");
    const QString resultPath = Service<core::ILocalSettings>().GetResultPath();
    // A plain file stands where a folder would be needed, so no results folder can be created
    // below it. Its name does not end in .html, so the later count of reports passes it over.
    const QString notAFolder = QDir(folder).filePath("not a folder");
    WriteFileAtomically(notAFolder, {});
    Service<core::ILocalSettings>().SetResultPath(notAFolder + "/results");
    user().Find<QuizOnline>()->ResultsScreen().SendMail("Class 7b", "teacher@example.org");
    user().Find("Connection error");
    EXPECT_EQ(TextOf(user(), "toastContent"),
              "The results could not be saved either. Check the results folder in the settings and send them again.");
    EXPECT_EQ(CountLogged("Unhandled error"), 0);
    // The working path is put back, since the refused mail further down must save its report
    // there.
    Service<core::ILocalSettings>().SetResultPath(resultPath);
    user().WaitUntilGone("Connection error");

    server.Start();
    mailFromTheScreen();
    ASSERT_TRUE(RunUntil([&] { return mailsSent == 2; }));
    EXPECT_EQ(server.Mails().size(), 1u) << "the stand-in comes back without its records";
    EXPECT_EQ(CountLogged("Sent email"), 2);

    // An address that the mail server refuses is said to be refused, and the results are kept as for any other.
    user().WaitUntilGone("The results have been sent");
    server.Command("refuse_mail_to", {{"address", "head@example.org"}});
    user().Find<QuizOnline>()->ResultsScreen().SendMail("Class 7b", "head@example.org");
    user().Find("The mail server refused the address.");
    EXPECT_EQ(TextOf(user(), "toastContent"), "The report was saved in " + folder + ".");
    // The third report is the refused one. The attempt with the unusable folder added none.
    EXPECT_EQ(QDir(folder).entryList({"*.html"}).size(), 3);
    EXPECT_EQ(mailsSent, 2);
}

TEST_F(ClassroomJourney, TheTimerAndTheWifiDetailsAreBackAfterARestart)
{
    OpenCourse(Sample::Engine, "2");
    OpenLobby(user());
    user().Click("moreTime");
    RememberWifi(user());

    Start("ar");
    OpenCourse(Sample::Engine, "2");
    OpenLobby(user());
    // One press on moreTime added five seconds to the 1:00 of a new lobby, and the restart must
    // keep that along with the network.
    EXPECT_TRUE(user().Sees("1:05") && user().Sees("Room 12") && user().Sees("hunter2"));
    user().Screenshot("classroom-lobby-arabic");
    user().Click("leaveLobby");
    EXPECT_TRUE(user().Sees("playerTime"));
}

TEST_F(ClassroomJourney, WithoutAKeyStoreTheLobbySaysThatOnlyTheNetworkNameIsKept)
{
    const QString forgotten = "This device cannot keep the password; the network name is kept.";
    // The store is made unavailable before the lobby opens, so the lobby meets it that way from
    // the start.
    keyStore.isAvailable = false;
    OpenCourse(Sample::Engine, "2");
    OpenLobby(user());
    RememberWifi(user());
    EXPECT_TRUE(user().Sees(forgotten));
    user().Screenshot("classroom-lobby-without-key-store");
    // The notice follows the switch. It is switched on again because the restart below expects the
    // network name to have been kept.
    user().Click("rememberWifi");
    EXPECT_FALSE(user().Sees(forgotten));
    user().Click("rememberWifi");

    Start("ar");
    OpenCourse(Sample::Engine, "2");
    OpenLobby(user());
    EXPECT_TRUE(user().Sees("Room 12") && !user().Sees("hunter2") && user().Sees("passwordForgotten"));
    user().Screenshot("classroom-lobby-without-key-store-arabic");
    // The app is closed before its files are read, so that what it writes on the way out is
    // searched for the password too.
    Quit();
    for (const QString& file : {SystemPaths::ConfigRoot() + "/preferences.ini", core::FileSerializer::LogPath()})
        EXPECT_FALSE(ReadFile(file).contains("hunter2")) << qPrintable(file);
}

} // namespace
} // namespace movra::classroom
