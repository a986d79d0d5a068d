/*
 * Runs the back end client, the encrypted local copy of its title data, the administrator check,
 * usage events and the connectivity check against a local test server. The fixtures share one
 * server, one client and one data folder per test; a test starts an operation, lets Await,
 * RunUntil or Advance carry it forward, then compares results with the server's list of requests
 * and with the log. Faults set on the server, or stopping it, produce the failures. Installation
 * settings and AppData flags are global state, so a test that changes them midway puts them back
 * before the steps that need the usual values.
 */
#include "content/analytics/PlayfabAnalyticsProvider.h"
#include "content/backend/Admin.h"
#include "content/backend/Decipher.h"
#include "content/connectivity/ConnectivityManager.h"
#include "content/connectivity/ServiceAvailability.h"
#include "platform/system/Installation.h"
#include "platform/system/KeyStore.h"
#include "tests/content/support/ContentTest.h"

namespace movra::test {
namespace {

using namespace content;
using core::AppData;
using testing::ElementsAre;

// ReadOffline goes through the files and the key store, Outcome through the callbacks of the
// account operations, so both turn a result or an error into one text that a test can compare.
struct BackEndTest : ContentTest
{
    /// Reads an entry as the next start of the application would, without a network.
    QString ReadOffline(IKeyStore& keyStore)
    {
        // A client and a service of their own make sure that nothing backEnd holds in memory can
        // answer; the two share just the data folder and the key store.
        PlayFabClient otherClient;
        FakeReachability offline;
        offline.isReachable = false;
        PlayFabService next(otherClient, directoryPath, keyStore, system.device, offline);
        try {
            return Await(next.GetTitleData("check"));
        } catch (const core::KeyNotFoundError& error) {
            return error.Message();
        }
    }

    /// Runs an account operation to its end: "ok", or the message for the user.
    template <class Operation, class... Texts> QString Outcome(Operation operation, Texts... texts)
    {
        // A list rather than one text: if both callbacks ran, or one ran twice within the wait,
        // the result would read "ok and ok" and no longer equal the expected message.
        QStringList outcomes;
        // Declared after outcomes and therefore destroyed before it, so the list the callbacks
        // write to outlives their context object.
        const QObject caller;
        (backEnd.*operation)(
            texts..., &caller, [&] { outcomes << "ok"; }, [&](const QString& text) { outcomes << text; });
        EXPECT_TRUE(RunUntil([&] { return !outcomes.isEmpty(); }));
        return outcomes.join(" and ");
    }

    // The path can be built here because directoryPath belongs to the base class and is ready
    // before this member.
    const QString copy = directoryPath.Data() + "/RemoteSettings.dat";
    const QString absent = "Title data doesn't have check";
};

TEST_F(BackEndTest, ReadersShareOneLoginAndOneFetch)
{
    // All four reads are begun before the first is awaited, and "check" is asked for twice, so
    // they overlap while no login exists yet.
    std::vector<Task<QString>> readers;
    for (const char* key : {"check", "urlData", "admins", "check"})
        readers.push_back(backEnd.GetTitleData(key));
    EXPECT_EQ(Await(WhenAll(std::move(readers))).front(), "ok");
    EXPECT_EQ(Await(backEnd.GetTitleData<S3UrlData>("urlData")).Bucket, "content");
    EXPECT_EQ(Await(backEnd.GetCountryCode()), "KZ");
    // ElementsAre is exact and ordered: the four readers, the typed read and the country code
    // together cost one login and one fetch.
    EXPECT_THAT(server.Requests(), ElementsAre("POST /Client/LoginWithCustomID 200", "POST /Client/GetTitleData 200"));

    // A change on the server stays unseen by a plain read, which answers from memory; passing true
    // forces a new fetch and gives "new".
    server.SetTitleData("check", "new");
    EXPECT_EQ(Await(backEnd.GetTitleData("check")), "ok");
    EXPECT_EQ(Await(backEnd.GetTitleData("check", true)), "new");
    EXPECT_THROW(Await(backEnd.GetTitleData("unknown")), core::KeyNotFoundError);
    Await(backEnd.GetPlayerProfile(true));
    EXPECT_THAT(server.Requests("Profile"), ElementsAre("POST /Client/GetPlayerProfile 200"));

    // CheckConnection still yields true with the server gone, although the refresh of the title
    // data fails, as the one log line shows.
    server.Stop();
    EXPECT_TRUE(Await(backEnd.CheckConnection()));
    EXPECT_EQ(CountLogged("Error updating title data: Error getting TitleData: "), 1);
    // Counts cannot be negative, so a sum of 0 means that neither the session ticket nor the other
    // text reached the log.
    EXPECT_EQ(CountLogged(backEnd.GetSessionTicket()) + CountLogged("stand-in/secret"), 0);
}

TEST_F(BackEndTest, NoFailureBlocksTheNextFetch)
{
    Installation::Current().Set("backEnd.titleId", "");
    EXPECT_FALSE(Await(backEnd.CheckConnection()));
    // Held instead of awaited: the clock moves on by 10.1 s, and by then the call must have
    // settled for "DEFAULT" on its own.
    Task<QString> country = backEnd.GetCountryCode();
    Advance(10.1s);
    EXPECT_EQ(country.Result(), "DEFAULT");
    // Brings back the configured title id, without which the logins below could not succeed.
    Installation::Current().Reload();

    // Each kind spoils the answers in another way, and each must fail the login without leaving
    // anything behind that stops the next one.
    for (const char* kind : {"html", "empty", "cut", "status"}) {
        server.Fault("/Client/", kind, 500);
        EXPECT_FALSE(Await(backEnd.CheckConnection())) << kind;
        server.ClearFaults();
    }
    // Four faults give four lines; the attempt without a title id above adds none.
    EXPECT_EQ(CountLogged("Something went wrong with PlayFab CustomId login!"), 4);
    EXPECT_TRUE(Await(backEnd.CheckConnection()));

    // The back end forgets the ticket, as it does after a day.
    server.Stop();
    // The accounts go while the server is down, so it comes back without knowing the ticket that
    // the client still holds.
    QFile::remove(TempPath("stand-in/accounts.json"));
    server.Start();
    server.SetTitleData("late", "here");
    // The first read meets the refused ticket and finds no "late" in what it has; the second must
    // log in anew and fetch it.
    EXPECT_THROW(Await(backEnd.GetTitleData("late")), core::KeyNotFoundError);
    EXPECT_EQ(Await(backEnd.GetTitleData("late")), "here");

    // A stalled answer would keep the reader waiting. Dispose has to release it, and it then gets
    // "here", the value known from the last fetch.
    server.Fault("GetTitleData", "stall");
    Task<QString> reader = backEnd.GetTitleData("late", true);
    backEnd.Dispose();
    EXPECT_EQ(Await(std::move(reader), 5s), "here");
}

TEST_F(BackEndTest, TheLocalCopyOpensOnlyWithItsKey)
{
    Await(backEnd.GetTitleData("check"));
    // The copy is written after the read has returned, so its file has to be waited for.
    ASSERT_TRUE(RunUntil([&] { return QFile::exists(copy); }));
    const QByteArray written = ReadFile(copy);
    EXPECT_FALSE(written.contains("AWS"));
    EXPECT_EQ(ReadOffline(system.keyStore), "ok");

    // Read hands out the task of a promise that nobody fulfils, so no key ever arrives.
    // ReadOffline must end all the same and report the key as absent.
    struct LockedKeyStore : FakeKeyStore
    {
        Task<std::optional<QByteArray>> Read(QString) override { return Promise<std::optional<QByteArray>>().Wait(); }
    } locked;
    FakeKeyStore foreign;
    // A key of 32 bytes under the right name but with other contents: the copy must count as
    // absent instead of yielding garbage.
    foreign.secrets["title-data"] = QByteArray(32, 'k');
    EXPECT_EQ(ReadOffline(locked), absent);
    EXPECT_EQ(ReadOffline(foreign), absent);

    // Saving the very table that was loaded leaves the file the same byte for byte, while a
    // changed table is written and read at the next start.
    TitleDataCopy again(system.keyStore, copy);
    Await(again.SaveToDisk(Await(again.TryLoadingFromDisk())));
    EXPECT_EQ(ReadFile(copy), written);
    Await(again.SaveToDisk({{"check", "changed"}}));
    EXPECT_EQ(ReadOffline(system.keyStore), "changed");

    // The bytes come from the copy that opened above, with the key store unchanged, so the cut at
    // 0, 30 or 100 bytes is the sole reason to find nothing.
    for (const qsizetype size : {0, 30, 100}) {
        WriteFile(copy, written.left(size));
        EXPECT_EQ(ReadOffline(system.keyStore), absent);
    }
}

TEST_F(BackEndTest, WithoutAKeyStoreNothingIsWritten)
{
    system.keyStore.isAvailable = false;
    EXPECT_EQ(Await(backEnd.GetTitleData("check")), "ok");
    // Waiting for this line matters: it shows that saving was tried and given up, and only then
    // does an empty folder prove anything.
    ASSERT_TRUE(RunUntil([] { return CountLogged("No local copy of the title data") == 1; }));
    EXPECT_THAT(QDir(directoryPath.Data()).entryList(QDir::Files), testing::IsEmpty());
}

// The session bus is fixed when a process starts, so this test runs itself again inside a session of its own.
TEST(SecretServiceTest, KeepsTheKeyOfTheLocalCopy)
{
    // Set by the script below, so this branch is the inner run. It returns before the session is
    // started, which keeps the test from nesting without end.
    if (qEnvironmentVariableIsSet("MOVRA_TEST_SESSION_BUS")) {
        KeyStore keyStore;
        const TextMap table{{"check", "ok"}};
        TitleDataCopy writer(keyStore, TempPath("copy"));
        Await(writer.SaveToDisk(table));
        // The key is read back from the key store and used directly with Decipher, so the check
        // does not depend on TitleDataCopy reading its own file.
        const std::optional<QByteArray> key = Await(keyStore.Read("title-data"));
        ASSERT_TRUE(key);
        EXPECT_EQ(Decipher::Decrypt(ReadFile(TempPath("copy")), *key), R"({"check":"ok"})");
        return;
    }
    // The daemon runs in the background, and the loop waits until the secrets service has an owner
    // on the bus. With sh -c the first argument after the script is $0, here the path of this test
    // program. The exit code is saved before kill, which would replace $?.
    const QString script = R"(
        echo -n password | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
        until dbus-send --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
            string:org.freedesktop.secrets >/dev/null 2>&1; do sleep 0.1; done
        MOVRA_TEST_SESSION_BUS=$DBUS_SESSION_BUS_ADDRESS "$0" --gtest_filter='SecretServiceTest.*'
        result=$?; kill $!; exit $result)";
    QProcess session;
    // Joins the error output to the rest, so that readAll below shows all that the inner run
    // printed when it fails.
    session.setProcessChannelMode(QProcess::MergedChannels);
    session.start("dbus-run-session", {"--", "sh", "-c", script, QCoreApplication::applicationFilePath()});
    // The wait loop in the script has no limit of its own; these five minutes are the bound.
    ASSERT_TRUE(session.waitForFinished(300'000));
    EXPECT_EQ(session.exitCode(), 0) << session.readAll().toStdString();
}

TEST_F(BackEndTest, SignsUpInAndOut)
{
    const auto login = &PlayFabService::Login;
    const auto signUp = &PlayFabService::SignUp;
    // An account operation needs the login that CheckConnection makes, so the same call is refused
    // here and gets further after it.
    EXPECT_EQ(Outcome(signUp, "aida", "aida@school.test", "password"), "Not logged in to the service");
    Await(backEnd.CheckConnection());
    EXPECT_EQ(Outcome(signUp, "aida", "aida@school.test", "short"), "Invalid input parameters");
    EXPECT_EQ(Outcome(signUp, "aida", "aida@school.test", "password"), "ok");
    // Signing up does not log the user in, and the login made by CheckConnection does not count as
    // one either.
    EXPECT_FALSE(backEnd.IsLoggedIn());

    EXPECT_EQ(Outcome(login, "aida", "wrong"), "Invalid username or password");
    EXPECT_EQ(Outcome(login, "aida@school.test", "wrong"), "Invalid email address or password");
    EXPECT_EQ(Outcome(login, "aida", "password"), "ok");
    EXPECT_TRUE(backEnd.IsLoggedIn());
    EXPECT_EQ(backEnd.GetEmail(), "aida@school.test");
    // The device is linked after "ok" has been reported, so the test waits for it before logging
    // out, which unlinks it.
    ASSERT_TRUE(RunUntil([] { return CountLogged("Linked this device's Custom Id to aida") == 1; }));

    backEnd.LogOut();
    EXPECT_FALSE(backEnd.IsLoggedIn());
    // Logging out keeps the user name.
    EXPECT_EQ(backEnd.GetUsername(), "aida");
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("UnlinkCustomID 200").isEmpty(); }));
    EXPECT_EQ(Outcome(&PlayFabService::ResetPassword, "aida@school.test"), "ok");
    EXPECT_EQ(server.Command("recoveries").size(), 1u);

    server.Stop();
    EXPECT_EQ(Outcome(login, "aida", "password"), "The service is not available");
    // The server is still stopped, so the different message shows that the missing title id is
    // noticed before a connection is tried.
    Installation::Current().Set("backEnd.titleId", "");
    EXPECT_EQ(Outcome(login, "aida", "password"), "No back end is configured");
}

TEST_F(BackEndTest, AnAdministratorIsListedByExactDeviceId)
{
    server.SetTitleData("admins", ParseJson(R"([{"Name": "Head", "Id": "abc"}])"));
    // The ids differ only in case, and just the exact one makes an administrator.
    for (const auto& [id, isAdmin] : {std::pair{"abc", true}, {"ABC", false}}) {
        system.device.uniqueId = id;
        Admin admin(backEnd, system.device, system.reachability);
        admin.Initialize();
        // IsAdmin is asked only after Init reports that the list is in; a false for "ABC" then
        // means not listed, not still unknown.
        ASSERT_TRUE(RunUntil([&] { return admin.Init(); }));
        EXPECT_EQ(admin.IsAdmin(), isAdmin);
    }
    system.reachability.isReachable = false;
    Admin offline(backEnd, system.device, system.reachability);
    offline.Initialize();
    EXPECT_FALSE(offline.Init());
}

TEST_F(BackEndTest, UsageEventsAreSentOnlyOnceLoggedIn)
{
    PlayfabAnalyticsProvider analytics(client);
    analytics.TrackUserEvent("early");
    // The event sent before the login is dropped, not queued: the list compared below holds just
    // "open".
    EXPECT_EQ(CountLogged("earlyAnalytics event write failed!"), 1);
    Await(backEnd.CheckConnection());
    analytics.TrackUserEvent("open", {{"CourseId", "42"}});
    ASSERT_TRUE(RunUntil([&] { return !server.Events().empty(); }));
    EXPECT_EQ(WriteJson(server.Events()), R"([{"name":"movra_open","details":{"CourseId":"42"}}])");

    // In autonomous mode events are dropped without an attempt to send them, so "downloads_click"
    // leaves no failure in the log either.
    core::AppData::AutonomousMode.SetValue("1");
    analytics.TrackUserEvent("downloads_click");
    analytics.TrackUserEvent("scene_load_objects");
    core::AppData::AutonomousMode.SetValue("0");
    // Events go out in order, so once this one is there the dropped ones would have been too.
    analytics.TrackUserEvent("close");
    ASSERT_TRUE(RunUntil([&] { return server.Events().size() > 1; }));
    EXPECT_EQ(WriteJson(server.Events().back()), R"({"name":"movra_close","details":{}})");
    // Only "open" and "close" arrived.
    EXPECT_EQ(server.Events().size(), 2);
    EXPECT_EQ(CountLogged("downloads_click"), 0);
}

// Keeps two records: reports takes what the probe found, results what came out once the services
// were checked as well. They differ when the network is there but a service is not.
struct ConnectivityTest : ContentTest
{
    ConnectivityTest()
    {
        QObject::connect(&manager, &ConnectivityManager::OnServiceAvaliabilityChange,
                         [this](bool value) { results << value; });
        manager.AddConnectivityListener(&manager, [this](bool value, const QString&) { reports << value; });
    }

    void AwaitReport()
    {
        // Counted before the clock moves, because the report may already arrive during Advance.
        const qsizetype before = reports.size();
        Advance(5s);
        ASSERT_TRUE(RunUntil([&] { return reports.size() > before; }));
    }

    // Both lists come before manager, so they are destroyed after it and its callbacks never write
    // to a list that is gone.
    QList<bool> reports;
    QList<bool> results;
    ServiceAvailability services{backEnd, store, system.reachability};
    ConnectivityManager manager;
    ConnectivityManager::ServiceCallback check = [this](bool probe) { return services.SetIsInternetAvaliable(probe); };
};

TEST_F(ConnectivityTest, ChecksTheServicesWhenTheProbeChanges)
{
    store.Dispose();
    // An answer of 404 still shows that the url can be reached, so the probe counts as good.
    server.Fault("/ping", "status", 404);
    EXPECT_TRUE(Await(manager.StartConnectionCheckWithServiceCallback(check)));
    EXPECT_EQ(CountLogged("Connection is ON; Test url reached: True; Network reachable: True"), 1);
    // A second probe with the same finding is not reported: the list at the end has no second true
    // in a row.
    Advance(5.1s);
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/ping 404").size() >= 2; }));

    server.Stop();
    AwaitReport();
    EXPECT_FALSE(AppData::IsInternetAvailable);

    server.Start();
    // The probe succeeds again but the store refuses its check file, so reports gains true and
    // results gains false.
    server.Fault("check.txt", "status", 403);
    AwaitReport();
    ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }));
    manager.Dispose();
    EXPECT_THAT(reports, ElementsAre(true, false, true));
    EXPECT_THAT(results, ElementsAre(true, false, false));
    EXPECT_EQ(CountLogged("Connectivity testing stopped!"), 1);
}

TEST_F(ConnectivityTest, AnOvertakenCheckChangesNothing)
{
    server.Fault("check.txt", "stall");
    Task<bool> first = manager.StartConnectionCheckWithServiceCallback(check);
    // The first check must really be hanging in the store before the probe changes, or there would
    // be nothing to overtake.
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("check.txt").isEmpty(); }));
    server.Fault("/ping", "drop");
    AwaitReport();
    EXPECT_FALSE(first.Result());

    manager.StopConnectionCheck();
    // With the faults gone a download would succeed, so a check that had survived could now switch
    // the connection back on.
    server.ClearFaults();
    // This one takes its turn after the stalled download, were that still alive.
    EXPECT_TRUE(Await(store.CheckConnection()));
    EXPECT_FALSE(AppData::IsInternetAvailable);
    // The overtaken check reported no result of its own; the single false belongs to the lost
    // probe.
    EXPECT_THAT(results, ElementsAre(false));
}

} // namespace
} // namespace movra::test
