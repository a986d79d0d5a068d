/*
 * Checks the host's lobby through its screen, its peers and what it stores. Devices come, change
 * their names and go; the settings for time and wifi pass between the host's screen, the teacher's
 * device and the stores. The preferences keep plain values such as the network name, while the
 * password belongs in the key store. Some tests fill these stores before they open the lobby,
 * because it reads them at its start.
 */
#include "tests/classroom/support/ClassroomFixture.h"

#include <gmock/gmock.h>

namespace movra::classroom {
namespace {

using namespace test;
using testing::ElementsAre;

class Lobby : public ClassroomFixture
{
protected:
    bool CanStart() const { return user.Find("startQuiz")->property("interactable").toBool(); }
    // Gives the stored values themselves, so a test can set them before the lobby opens and see
    // later what was written.
    QVariantHash& Preferences() { return system.preferences.values; }
};

TEST_F(Lobby, ListsTheDevicesAsTheyComeAndGo)
{
    OpenLobby();
    EXPECT_FALSE(CanStart());
    Peer& anna = AddStudent("Anna");
    Peer& ben = AddStudent("Ben");
    Peer& teacher = AddTeacher();
    // A student may change the name in the lobby, and its tag is shown as text. The teacher's wish
    // for a name changes nothing.
    ben.AskName("<b>Benjamin");
    teacher.AskName("Boss");
    EXPECT_THAT(TextsOf("joinedStudent"), ElementsAre("1 Anna", "2 <b>Benjamin"));
    EXPECT_THAT(TextsOf("joinedTeacher"), ElementsAre("0 Teacher"));
    // The code is right, but the lobby has room for one teacher.
    EXPECT_EQ(Peer().EnterCode(TextOf("teacherCode")).As<DeviceAuthorizationRequestMessage>()->Message,
              "A teacher has already joined");

    user.Click("Anna");
    // A click elsewhere has to take the button away again, so that it does not stay open for a
    // device no longer chosen.
    user.Click("studentCode");
    EXPECT_FALSE(user.Sees("disconnectDevice"));
    user.Click("Anna");
    user.Click("disconnectDevice");
    EXPECT_TRUE(RunUntil([&] { return !anna.isConnected; }));

    user.Click("leaveLobby");
    quiz->Begin();
    // Devices stay connected while the lobby is closed. With Anna gone, Benjamin moves up from 2
    // to 1.
    EXPECT_THAT(TextsOf("joinedStudent"), ElementsAre("1 <b>Benjamin"));
    EXPECT_TRUE(CanStart());

    user.Click("Disconnect all");
    EXPECT_TRUE(RunUntil([&] { return !ben.isConnected && !teacher.isConnected; }));
    EXPECT_EQ(TextOf("studentsCount"), "0");
    EXPECT_FALSE(CanStart());
}

TEST_F(Lobby, TellsTheTeacherWhetherTheTestCanStart)
{
    OpenLobby();
    Peer& teacher = AddTeacher();
    Advance(4);
    // The state does not come at once: nothing has arrived after 4 seconds, and Next waits for the
    // first one.
    EXPECT_EQ(teacher.Count<LobbyStateMessage>(), 0);
    EXPECT_FALSE(teacher.Next<LobbyStateMessage>().StartButtonEnabled);
    AddStudent("Anna");
    EXPECT_TRUE(teacher.Next<LobbyStateMessage>().StartButtonEnabled);
}

TEST_F(Lobby, SharesItsSettingsWithTheTeacherAloneAndNeverLogsThePassword)
{
    OpenLobby();
    user.Click("rememberWifi");
    Peer& teacher = AddTeacher();
    Peer& student = AddStudent("Anna");
    const auto greeting = teacher.Next<ConnectionSettingsMessage>();
    EXPECT_TRUE(greeting.WifiModel.value().Save);
    EXPECT_EQ(greeting.TimerModel.value().TotalSeconds(), 60);

    // Nine minutes from a student must change nothing, so the time stays at 1:00.
    student.Send(ConnectionSettingsMessage{.TimerModel = TimerModel{9, 0}});
    student.Sync();
    EXPECT_TRUE(user.Sees("1:00"));

    teacher.Send(ConnectionSettingsMessage{SaveWifiViewModel{"Room 12", "hunter2", true}, TimerModel{0, 7}});
    teacher.Sync();
    EXPECT_TRUE(user.Sees("0:07") && user.Sees("Room 12"));
    // A time set by the teacher's device applies but is not stored, and it is not sent back to its
    // sender either.
    EXPECT_FALSE(Preferences().contains("quiz_online_timer_seconds"));
    EXPECT_EQ(teacher.Count<ConnectionSettingsMessage>(), 0);

    user.Click("lessTime");
    const auto timer = teacher.Next<ConnectionSettingsMessage>();
    // Less time at 7 seconds gives 10, so the button does not go below that. A change made at the
    // host is both sent and stored, and the message carries the timer alone.
    EXPECT_EQ(timer.TimerModel.value().TotalSeconds(), 10);
    EXPECT_FALSE(timer.WifiModel);
    EXPECT_EQ(Preferences()["quiz_online_timer_seconds"], 10);

    user.Click("wifiPassword");
    user.Key(Qt::Key_End);
    user.Type("!");
    // Typing at the host sends the whole new password to the teacher and puts it in the key store,
    // but neither in the preferences nor in the log.
    EXPECT_EQ(teacher.Next<ConnectionSettingsMessage>().WifiModel.value().Password, "hunter2!");
    EXPECT_EQ(system.keyStore.secrets["network_password"], "hunter2!");
    EXPECT_FALSE(Preferences().contains("network_password"));
    EXPECT_EQ(CountLogged("hunter2"), 0);

    user.Click("rememberWifi");
    user.Click("leaveLobby");
    quiz->Begin();
    EXPECT_FALSE(user.Sees("Room 12"));
    // With remembering switched off the next lobby does not show the name, though the stored value
    // remains.
    EXPECT_EQ(Preferences()["network_name"], "Room 12");
}

TEST_F(Lobby, MovesAPlainPasswordIntoTheKeyStoreAndSaysWhenItCannotKeepIt)
{
    const auto saysSo = [&] { return user.Sees("This device cannot keep the password; the network name is kept."); };
    // The password lies in the preferences as plain text. Opening the lobby has to load it and
    // move it to the key store.
    Preferences() = {{"creds_save_enabled", 1}, {"network_name", "Room 12"}, {"network_password", "hunter2"}};
    OpenLobby();
    EXPECT_EQ(quiz->Lobby().NetworkInfo().Password(), "hunter2");
    EXPECT_EQ(system.keyStore.secrets["network_password"], "hunter2");
    EXPECT_FALSE(saysSo());

    system.keyStore.isAvailable = false;
    // With the key store gone the password must not fall back to the preferences. It is given up,
    // with one log entry and a notice on the screen.
    quiz->Lobby().NetworkInfo().ChangeValuesWithoutNorify("Room 13", "hunter3");
    EXPECT_EQ(CountLogged("cannot be remembered"), 1);
    EXPECT_FALSE(Preferences().contains("network_password"));
    EXPECT_TRUE(saysSo());
    // The notice matters just while remembering is on, so it goes and comes with the switch.
    user.Click("rememberWifi");
    EXPECT_FALSE(saysSo());
    user.Click("rememberWifi");
    EXPECT_TRUE(saysSo());
    system.keyStore.isAvailable = true;
    user.Click("wifiPassword");
    user.Type("4");
    // The next edit tries the key store again, saves the whole password and takes the notice away.
    EXPECT_EQ(system.keyStore.secrets["network_password"], "hunter34");
    EXPECT_FALSE(saysSo());
}

TEST_F(Lobby, SaysSoWhenTheKeyStoreCannotBeReadAtStart)
{
    Preferences() = {{"creds_save_enabled", 1}, {"network_name", "Room 12"}};
    // No password is stored in the preferences here, so the failed reading alone has to bring the
    // notice. The network name still loads.
    system.keyStore.isAvailable = false;
    OpenLobby();
    EXPECT_EQ(quiz->Lobby().NetworkInfo().Login(), "Room 12");
    EXPECT_TRUE(user.Sees("This device cannot keep the password; the network name is kept."));
    user.Click("rememberWifi");
    EXPECT_FALSE(user.Sees("passwordForgotten"));
}

TEST_F(Lobby, ShowsTheQrCodeOnceTheStoreAddressIsKnown)
{
    OpenLobby();
    EXPECT_FALSE(user.Sees("qrCode"));
    user.Click("leaveLobby");
    // The entry is itself a JSON text. It is set between two lobbies, since the code is looked for
    // again when the lobby begins.
    remoteConfig.entries["urlData"] = R"({"kelvoryAndroidAppUrl":"https://store.example/join"})";
    quiz->Begin();
    EXPECT_TRUE(user.Sees("qrCode"));
}

} // namespace
} // namespace movra::classroom
