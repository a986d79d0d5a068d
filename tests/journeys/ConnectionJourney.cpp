/*
 * Runs the program against a test server that can be stopped, restarted or made to answer badly,
 * and checks that the menu still knows one sample course. Each test changes the server or the
 * mode, starts again and asks the same question through KnowsTheEngine. Local copies have to be
 * awaited before the server goes away, since a start without it depends on them.
 */
#include "content/books/ICourseListProvider.h"
#include "content/libraries/IContentLibraryProvider.h"
#include "content/previews/PreviewLoadingQueue.h"
#include "core/config/AppData.h"
#include "platform/bundles/BundleSystem.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/images/Picture.h"
#include "ui/message/CustomWindow.h"

#include <gmock/gmock.h>

namespace movra::test {
namespace {

struct ConnectionJourney : OnlineJourney
{
    bool KnowsTheEngine()
    {
        return Await(Service<content::ICourseListProvider>().GetCourses()).Contains(Sample::Engine)
               && Await(Service<content::IContentLibraryProvider>().GetAllAvailableCoursesSet())
                      .contains(Sample::Engine)
               && !Service<BundleSystem>().Resolve(engineKey).empty();
    }

    /// Whether every tile shows its course's own picture rather than the placeholder.
    bool ShowsPreviews()
    {
        const QImage& placeholder = Service<content::PreviewLoadingQueue>().Placeholder();
        const QList<QQuickItem*> tiles = user().FindAll("courseTile");
        // all_of is true for an empty range, so without the first check a menu that has no tiles
        // yet would count as showing its pictures.
        return !tiles.isEmpty() && std::ranges::all_of(tiles, [&](const QQuickItem* tile) {
            const QImage& shown = tile->findChild<ui::Picture*>()->Image();
            return !shown.isNull() && shown != placeholder;
        });
    }

    const QString engineKey = "vq" + core::UnitCode(Sample::Engine);
};

TEST_F(ConnectionJourney, AFirstStartOnlineKeepsWhatAStartWithoutTheServicesNeeds)
{
    Launch();
    user().Click("Apply and reload");
    WaitForReload();
    EXPECT_TRUE(ToggleShows("on"));
    EXPECT_TRUE(KnowsTheEngine());
    EXPECT_TRUE(RunUntil([&] { return ShowsPreviews(); }));
    const QStringList previews = server.Requests("/CoursesMOVRA_preview/");
    // With no requests the next comparison would hold as 0 == 0. With 12 requests, one of them not
    // answered by 200, it compares 11 with 12.
    EXPECT_FALSE(previews.isEmpty());
    EXPECT_EQ(previews.filter(" 200").size(), previews.size());
    user().Click("aboutButton");
    OpenCourse(Sample::Engine);
    user().Click("annotationsRight");
    user().Click("resetCamera");
    for (const char* event :
         {"scene_load_main_menu", "about_click", "objects_loaded", "annotations_on", "reset_camera_click"})
        EXPECT_TRUE(RunUntil([&] { return WriteJson(server.Events()).contains(event); })) << event;
    AwaitLocalCopies();
    user().MoveTo(user().CentreOf(user().Find("onlineModeToggle")));
    user().Find("Online. Click to restart and work offline");
    Advance(0.5s);
    user().Screenshot("connection-online");

    // The server stops while the program is not running, so the new start finds it gone from the
    // first request on.
    Quit();
    server.Stop();
    Restart();
    EXPECT_TRUE(ToggleShows("dimmed"));
    // A lost connection dims the toggle but does not count as autonomous mode.
    EXPECT_FALSE(core::AppData::IsInAutonomousMode());
    EXPECT_TRUE(KnowsTheEngine());
    OpenCourse(Sample::Engine);
    Service<scene::CourseLoadingStarter>().OpenCourse(Sample::Water, {});
    user().Find<ui::CustomWindow>();
    Advance(0.5s);
    user().Screenshot("connection-lost");

    for (const char* secret : {"X-Amz", "STANDINACCESSKEY", "secret+key"})
        EXPECT_EQ(CountLogged(secret), 0) << secret;
}

TEST_F(ConnectionJourney, TheToggleFollowsTheServicesAndSwitchesTheMode)
{
    Start();
    ASSERT_TRUE(ToggleShows("on"));
    AwaitLocalCopies();
    server.Stop();
    Advance(5s);
    EXPECT_TRUE(ToggleShows("dimmed"));
    server.Start();
    Advance(5s);
    EXPECT_TRUE(ToggleShows("on"));
    // A reload would log this line again, so a count of 1 shows that the toggle followed the
    // server within one run.
    EXPECT_EQ(CountLogged("Starting in "), 1);

    const auto visitTheEngine = [this] {
        OpenCourse(Sample::Engine);
        user().Click("globalClose");
        WaitForScene("Main menu");
    };
    visitTheEngine();
    user().Click("onlineModeToggle");
    WaitForReload();
    EXPECT_EQ(CountLogged("Starting in autonomous mode "), 1);
    const qsizetype eventsOnline = server.Events().size();
    visitTheEngine();
    AwaitALaterEvent();
    // The one extra event is the later one. Had the visit sent an event too, the count would have
    // grown by at least 2.
    EXPECT_EQ(server.Events().size(), eventsOnline + 1) << "working offline sends no usage event";
    // Cleared before the restart, so that the list checked below holds only what the autonomous
    // start asks for.
    server.ClearRequests();
    Restart();
    EXPECT_TRUE(ToggleShows("off"));
    EXPECT_TRUE(KnowsTheEngine());
    EXPECT_THAT(server.Requests("/content/"), testing::IsEmpty());
    user().Screenshot("connection-autonomous");

    user().Click("onlineModeToggle");
    WaitForReload();
    EXPECT_TRUE(ToggleShows("on"));
    EXPECT_TRUE(ReadFile(DataPath("user.cfg")).contains("config.autonomous \"0\""));
}

TEST_F(ConnectionJourney, WhateverTheServicesSendTheMenuComesWithTheLastGoodCopies)
{
    Start();
    ASSERT_TRUE(KnowsTheEngine());
    AwaitLocalCopies();

    const std::pair<const char*, const char*> faults[] = {
        {"/content/", "html"}, {"/content/", "empty"}, {".json", "html"}, {"/content/", "cut"}, {"/Client/", "html"}};
    for (const auto& [match, kind] : faults) {
        Quit();
        // The local copy breaks off inside a key, and is written after Quit so that the closing
        // program cannot replace it. The start meets a bad file and a bad answer together.
        WriteFile(DataPath("Data/Books/statuses.json"), "{\"modif");
        server.ClearFaults();
        server.Fault(match, kind);
        Restart();
        EXPECT_TRUE(KnowsTheEngine()) << match << ' ' << kind;
        EXPECT_EQ(CountLogged("Interface translation is corrupted"), 0);
    }

    Quit();
    server.ClearFaults();
    server.ClearRequests();
    server.Fault("/content/", "stall");
    Launch();
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("/content/").isEmpty(); }));
    // Up to 60 rounds look for the menu for 50 ms and then advance a second, so that the program
    // can give up on the stalled requests. WaitForScene then decides whether it did.
    for (int second = 0; second < 60 && !RunUntil([&] { return SceneName() == "Main menu"; }, 50ms); ++second)
        Advance(1s);
    WaitForScene("Main menu");
    EXPECT_FALSE(Service<BundleSystem>().Resolve(engineKey).empty());
}

} // namespace
} // namespace movra::test
