#include "core/config/AppData.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "core/settings/LocalSettings.h"
#include "guidance/update/UpdateManager.h"
#include "platform/system/IInstallers.h"
#include "tests/guidance/support/NewsFixture.h"
#include "tests/platform/support/StandIn.h"

namespace movra::guidance {
namespace {

using namespace test;

struct FakeInstallers : IInstallers
{
    QString InstallerName() const override { return installer; }
    // A file counts as signed when its content ends with "signed", so a test chooses the result by
    // what it serves.
    bool HasValidSignature(const QString& path) const override { return ReadFile(path).endsWith("signed"); }

    QString installer;
};

class UpdateTest : public NewsFixture
{
protected:
    UpdateTest()
    {
        // Bound under both types, so that a test can reach the object the manager uses and set its
        // installer name.
        context.Bind<IInstallers, FakeInstallers>().Also<FakeInstallers>();
        context.Bind<core::DynamicResolutionSettings>();
        context.Bind<core::ILocalSettings, core::LocalSettings>();
        core::ConfigVar::Init(directoryPath);
    }

    UpdateManager& Manager() { return context.Get<UpdateManager>(); }

    // The order of the builds is kept, and the stable channel depends on it.
    void Publish(const std::vector<AppUpdateLinkData>& builds)
    {
        Json list = Json::array();
        for (const auto& build : builds)
            list.push_back({{"linkType", build.linkType}, {"link", build.link}, {"version", build.version}});
        titleData.entries["updates"] = WriteJson({{"download", list}});
    }

    // Not a coroutine itself: it starts the check, answers the question and hands back the task
    // while it may still be running. The caller has to keep or await it. The pending date tells
    // later whether the update was taken up, as ForceUpdateDate receives it only then.
    Task<> AcceptOnWindows(const QString& link)
    {
        system.device.kind = PlatformKind::Windows;
        core::AppData::PendingForceUpdateDate = "2030-01-01";
        Publish({{"url_win", link, "3.0.0f1"}});
        Task<> check = Manager().CheckAppVersion();
        user.Click("Yes");
        return check;
    }

    static QString Serve(StandIn& server, const QString& name, const QByteArray& content)
    {
        server.Put(name, content);
        return "https://" + server.Address() + "/public/" + name;
    }

    void ExpectNothingInstalled()
    {
        EXPECT_THAT(system.urlOpener.opened, testing::IsEmpty());
        EXPECT_FALSE(system.device.hasQuit);
        EXPECT_NE(core::AppData::ForceUpdateDate.Value(), "2030-01-01");
        EXPECT_THAT(QDir(directoryPath.Update()).entryList(QDir::Files), testing::IsEmpty());
    }
};

TEST_F(UpdateTest, VersionsHaveTheirStageAdded)
{
    // The stage adds 10 for a, 100 for b and 1000 for f to the last number: 2 becomes 12, 95
    // becomes 195 and 4 becomes 1004. Builds of one version therefore sort as alpha, beta, final.
    EXPECT_EQ(UpdateManager::ConvertVersion("2.3.1a2").toString(), "2.3.1.12");
    EXPECT_EQ(UpdateManager::ConvertVersion("2.3.1b95").toString(), "2.3.1.195");
    EXPECT_EQ(UpdateManager::ConvertVersion("2.10f4").toString(), "2.10.1004");
    for (const char* faulty : {"2.3.1", "", "2.3.1f", "x.1f1", "1.2.3.4f1"})
        EXPECT_THROW(UpdateManager::ConvertVersion(faulty), Error) << faulty;
}

TEST_F(UpdateTest, TheStableChannelTakesTheFirstBuildAndTheTestChannelTheHighest)
{
    Publish({{"mac_final", "", "9.0.0f1"},
             {"url_linux", "", "2.0.0f1"},
             {"linux_final", "", "8.0.0f1"},
             {"linux_alpha", "", "2.3.2a1"},
             {"linux_beta", "", "2.3.1b9"}});
    // The mac build is for another platform. Of the two that fit, url_linux is listed first and
    // wins, although linux_final is higher.
    EXPECT_EQ(Manager().ParseResponse(titleData.entries["updates"]).version, "2.0.0f1");
    ShowTemplate("guidance/update/TestVersionsSwitch.qml")->setWidth(900);
    user.Click("testVersions");
    EXPECT_EQ(Manager().ParseResponse(titleData.entries["updates"]).version, "2.3.2a1");

    system.device.kind = PlatformKind::Android;
    EXPECT_FALSE(ShowTemplate("guidance/update/TestVersionsSwitch.qml")->isVisible());
}

TEST_F(UpdateTest, NobodyIsAskedWithoutANewerBuildThatIsOursToOffer)
{
    Await(Manager().CheckAppVersion());
    for (const char* response : {"<html>", "{}", R"({"download": [{"linkType": "linux_final", "version": "3"}]})"}) {
        titleData.entries["updates"] = response;
        Await(Manager().CheckAppVersion());
    }
    Publish({{"linux_final", "", "2.3.1f4"}, {"android_final", "https://example.org/app", "3.0.0f1"}});
    Await(Manager().CheckAppVersion());
    EXPECT_EQ(CountLogged("App version 2.3.1f4 is up to date with web response(2.3.1f4)"), 1);
    system.device.kind = PlatformKind::IOS;
    Await(Manager().CheckAppVersion());
    // The four errors fit the first four checks: no entry at all, text that is not JSON, an object
    // without a list, and a version "3" that has no stage.
    EXPECT_EQ(CountLogged("Error during update check: "), 4);
    EXPECT_EQ(CountLogged("No build is published as linux_final or url_linux, so there is nothing to update to"), 1);

    system.device.kind = PlatformKind::Android;
    // This is the package name of Google Play, here in different letter case; an application
    // installed from there is not offered a build from elsewhere.
    context.Get<FakeInstallers>().installer = "Com.Android.Vending";
    Await(Manager().CheckAppVersion());
    context.Get<FakeInstallers>().installer = "files";
    core::AppData::IsDeepLinkLoaded = true;
    Await(Manager().CheckAppVersion());
    EXPECT_EQ(CountLogged("Newer app version detected"), 0);

    core::AppData::IsDeepLinkLoaded = false;
    // The check waits for an answer, so it is held as a task while the button is clicked; awaiting
    // it first would never get that far.
    Task<> check = Manager().CheckAppVersion();
    user.Click("Yes");
    Await(std::move(check));
    EXPECT_EQ(system.urlOpener.opened, QList{QUrl("https://example.org/app")});
}

TEST_F(UpdateTest, OnWindowsASignedInstallerIsStartedAndTheApplicationQuits)
{
    StandIn server;
    // The query must not end up in the name of the saved file, which is expected to be plain
    // Setup.exe.
    const Task<> check = AcceptOnWindows(Serve(server, "Setup.exe", "signed") + "?from=app");
    ASSERT_TRUE(RunUntil([&] { return !system.urlOpener.opened.isEmpty(); }));
    EXPECT_EQ(system.urlOpener.opened, QList{QUrl::fromLocalFile(directoryPath.Update() + "Setup.exe")});
    EXPECT_TRUE(ReadFile(directoryPath.k_UserConfigFilename()).contains("2030-01-01"));
    EXPECT_FALSE(system.device.hasQuit);
    Advance(2.1);
    EXPECT_TRUE(system.device.hasQuit);
    // The check stays open even after the quit, so whatever awaits it does not carry on while the
    // application is closing.
    EXPECT_TRUE(check.IsRunning());
}

TEST_F(UpdateTest, OnWindowsNothingElseIsEverStarted)
{
    StandIn server;
    server.Fault("Cut.exe", "cut");
    const QString good = Serve(server, "Setup.exe", "signed");
    // The links fail in turn for want of a signature, a complete body, an existing file, https, a
    // name without a path separator, and a name at all. The cut file repeats "signed" because what
    // is left of it may still end that way, so the signature alone would not rule it out.
    const QStringList links{Serve(server, "Unsigned.exe", "program"),
                            Serve(server, "Cut.exe", "signedsigned"),
                            good + ".missing",
                            QString(good).replace("https", "http"),
                            Serve(server, "..\\Setup.exe", "signed").replace('\\', "%5C"),
                            good + '/'};
    for (const QString& link : links) {
        SCOPED_TRACE(qPrintable(link));
        Await(AcceptOnWindows(link));
        ExpectNothingInstalled();
    }
    EXPECT_EQ(CountLogged("Error downloading update: "), links.size());
}

TEST_F(UpdateTest, CancellingTheDownloadLetsTheStartGoOn)
{
    StandIn server;
    // The download does not finish by itself, so it is the cancel that ends the check. A cancel is
    // the user's choice and is not logged as an error.
    server.Fault("Setup.exe", "stall");
    Task<> check = AcceptOnWindows(Serve(server, "Setup.exe", "signed"));
    user.Click("cancelUpdate");
    Await(std::move(check));
    ExpectNothingInstalled();
    EXPECT_EQ(CountLogged("Error downloading update"), 0);
}

} // namespace
} // namespace movra::guidance
