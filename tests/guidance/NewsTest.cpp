/*
 * Checks which news items reach the panel or a window, when the server is asked for them, and what
 * is remembered between runs. The tests put a feed into the title data and either run one check
 * directly or let ticks and simulated seconds start it. Panel entries, open windows, log lines and
 * News.json then show the result. News.json holds an Id and a Closed flag for each item
 * registered.
 */
#include "catalog/menu/CatalogEvents.h"
#include "core/config/AppData.h"
#include "guidance/news/Serialization.h"
#include "guidance/news/Server.h"
#include "platform/runtime/FrameLoop.h"
#include "tests/guidance/support/NewsFixture.h"
#include "ui/message/CustomWindow.h"
#include "ui/util/Engagements.h"

namespace movra::guidance::news {
namespace {

using namespace test;

Json NewsItem(int id, const QString& header, const Json& more = Json::object())
{
    Json item{{"Type", "Rate_App"}, {"id", id}, {"MinAppVersion", "1.0"}, {"NotificationHeader", header}};
    // update() overwrites members of the same name, so a test can replace any default, even with
    // null.
    item.update(more);
    return item;
}

Json Announcement(int id, const QString& header, bool isInPanel = false)
{
    // The window's header differs from the entry's by "!", so a test can tell which of the two it
    // sees. The content holds a backslash and an "n", which the window shows as a line break.
    return NewsItem(id, header,
                    {{"Type", "announcement"},
                     {"WindowHeader", header + "!"},
                     {"WindowContent", "One\\nTwo"},
                     {"ButtonLabel", "Fine"},
                     {"ShowInNotificationsPanel", isInPanel}});
}

class NewsTest : public NewsFixture
{
protected:
    void Check(const std::vector<Json>& feed)
    {
        titleData.entries["global_news"] = WriteJson(feed);
        // Goes past the polling, so neither readiness nor the pause between checks matters here.
        Await(context.Get<Server>().CheckForUpdate());
    }

    void Poll(int seconds)
    {
        for (int second = 0; second < seconds; ++second) {
            // Two ticks fall into each second, so that a check started twice would show in the
            // number of fetches.
            context.Get<Server>().Tick();
            context.Get<Server>().Tick();
            FrameLoop::Instance().Step(1s);
        }
    }

    QString FilePath() const { return directoryPath.Data() + "/News.json"; }
};

TEST(NewsVersionTest, GroupsAreComparedAsNumbers)
{
    // 1.9 is below 1.10 because 9 is below 10. A missing group counts as 0, so 1.0 meets 1.0.0,
    // and an empty minimum lets every version through.
    for (const auto& [version, minimum, passes] :
         std::vector<std::tuple<QString, QString, bool>>{{"2.0", "1.10.2", true},
                                                         {"2.3.1f4", "9.9.9", false},
                                                         {"1.9", "1.10", false},
                                                         {"1.0", "1.0.0", true},
                                                         {"1.0", "1.0.1", false},
                                                         {"1.0.0f1", "1.0.0", true},
                                                         {"1.0.0f1", "", true}})
        EXPECT_EQ(IsVersionAtLeast(version, minimum), passes) << qPrintable(version + " " + minimum);
}

TEST_F(NewsTest, ShowsEachItemThatIsForThisDeviceOnce)
{
    // Item 2 was closed in an earlier run and stays away; item 3 was only seen and comes again.
    WriteFile(FilePath(), R"([{"Id": 2, "Closed": true}, {"Id": 3, "Closed": false}])");
    std::vector<Json> feed{NewsItem(1, "5577", {{"TranslatedText", true}}),
                           NewsItem(2, "closed"),
                           NewsItem(3, "seen in an earlier run"),
                           NewsItem(4, "too new", {{"MinAppVersion", "9.9.9"}}),
                           NewsItem(5, "for admins", {{"AdminsOnly", true}}),
                           NewsItem(6, "no version", {{"MinAppVersion", nullptr}}),
                           NewsItem(7, "no id", {{"TranslatedText", true}}),
                           NewsItem(8, "no content", {{"Type", "announcement"}}),
                           NewsItem(9, "unknown", {{"Type", "poll"}}),
                           NewsItem(10, "at the start", {{"ShowOnlyOnStartup", true}})};
    Check(feed);
    EXPECT_EQ(Entries(), (QStringList{"Rate", "seen in an earlier run", "at the start"}));
    EXPECT_EQ(CountLogged("News item"), 3);

    // Makes this device an admin's, so that the next check lets item 5 through.
    titleData.entries["admins"] = WriteJson(Json::array({{{"Id", system.device.uniqueId}}}));
    context.Get<content::Admin>().Initialize();
    Frames(3);
    feed.push_back(NewsItem(11, "too late", {{"ShowOnlyOnStartup", true}}));
    Check(feed);
    // The three earlier entries are still there and are skipped. Item 11 is for the start only and
    // comes too late, since one check has already worked.
    EXPECT_EQ(Entries().mid(3), QStringList{"for admins"});
    EXPECT_EQ(CountLogged("News item"), 3) << "an item that fails again at every check is said once";

    Panel().GetDisplayedNotifications().first()->Close();
    // Items already in the file keep their places, and new ones follow in the order they were
    // shown: 1 and 10 from the first check, 5 from the second. Items that were never shown are not
    // written.
    EXPECT_EQ(ReadFile(FilePath()), R"([{"Id":2,"Closed":true},{"Id":3,"Closed":false},{"Id":1,"Closed":true},)"
                                    R"({"Id":10,"Closed":false},{"Id":5,"Closed":false}])");
}

TEST_F(NewsTest, AnItemWithoutItsTypeFailsTheWholeCheckWhichIsSaidOnceUntilOneWorks)
{
    // The second item has "type" in place of "Type", and the good item beside it is lost with the
    // whole feed.
    Check({NewsItem(1, "fine"), {{"type", "survey"}}});
    Check({NewsItem(1, "fine"), {{"type", "survey"}}});
    EXPECT_THAT(Entries(), testing::IsEmpty());
    EXPECT_EQ(CountLogged("The news check failed"), 1);
    Check({NewsItem(1, "fine")});
    Check({{{"type", "survey"}}});
    EXPECT_EQ(CountLogged("The news check failed"), 2);
}

TEST_F(NewsTest, ADamagedFileCountsAsEmpty)
{
    // In the last of these the entry for item 1 is good, but the 7 beside it makes the whole file
    // count as empty.
    for (const char* content : {"", "null", "{}", R"([{"Id": 1, "Closed": true}, 7])"}) {
        WriteFile(FilePath(), content);
        EXPECT_FALSE(Serialization(directoryPath).IsNewsRegistered(1)) << content;
    }
}

TEST_F(NewsTest, PollsOnlyWhenReadyOneCheckAtATimeAndPausesAfterAFailure)
{
    // Three obstacles in turn: the catalog has not loaded, the autonomous mode is on, and the
    // network is out of reach. None of them may let a fetch through.
    Poll(2);
    core::AppData::AutonomousMode.SetValue("1");
    emit catalog::CatalogEvents::Instance().OnLoad();
    Poll(2);
    core::AppData::AutonomousMode.SetValue("0");
    system.reachability.isReachable = false;
    Poll(2);
    EXPECT_EQ(titleData.freshFetches, 0);

    system.reachability.isReachable = true;
    // The feed has no entry yet, so the first check fails, and the pause after it outlasts these
    // 25 seconds.
    Poll(25);
    EXPECT_EQ(titleData.freshFetches, 1);

    titleData.entries["global_news"] = WriteJson(Json::array({NewsItem(1, "first", {{"ShowOnlyOnStartup", true}})}));
    Poll(10);
    // The item is for the start only and still appears, so a failed check does not use up the
    // start.
    EXPECT_EQ(Entries(), QStringList{"first"});
    // The second check came within the ten seconds before, and the third comes only in the ten
    // after these 590, so a check that worked is followed by a pause of about 600 seconds.
    Poll(590);
    EXPECT_EQ(titleData.freshFetches, 2);
    Poll(10);
    EXPECT_EQ(titleData.freshFetches, 3);
}

TEST_F(NewsTest, AnnouncementsTakeTurnsInTheirWindow)
{
    // The first two have no entry in the panel and open by themselves, one after the other. The
    // third waits in the panel until someone opens it.
    Check({Announcement(1, "First"), Announcement(2, "Second"), Announcement(3, "Third", true)});
    EXPECT_EQ(Entries(), QStringList{"Third"});
    Panel().Open();
    user.Click(user.Find("Open", user.Find("notification")));

    // The one asked for comes before those that nobody asked for and that still wait; its entry goes with its window.
    for (const auto& [header, entries] : {std::pair{"First!", 1}, {"Third!", 1}, {"Second!", 0}}) {
        user.Find(header);
        EXPECT_TRUE(user.Sees("One\nTwo"));
        EXPECT_EQ(Entries().size(), entries);
        user.Click("Fine");
        user.WaitUntilGone(header);
    }
    EXPECT_THAT(Entries(), testing::IsEmpty());
    // The window of item 1 was closed too, but only the item with an entry in the panel is
    // remembered as closed.
    EXPECT_FALSE(context.Get<Serialization>().WasNewsClosed(1));
    EXPECT_TRUE(context.Get<Serialization>().WasNewsClosed(3));
}

TEST_F(NewsTest, AnAnnouncementThatNobodyAskedForWaitsUntilNothingElseIsOpen)
{
    // Two things hold the window back, an open message and a running exercise. They are taken away
    // one at a time, so that each is seen to be enough alone.
    ui::CreateCustomWindow(Windows(), {.Title = "A message", .Buttons = {{.Label = "OK"}}});
    const QObject exercise;
    ui::Engagements::Instance().Begin(&exercise);
    Check({Announcement(1, "News"), Announcement(2, "Asked", true)});
    // Gives a window that should not come the time to appear; without the frames the check below
    // would prove nothing.
    Frames(10);
    EXPECT_FALSE(user.Sees("News!")) << "over a message";
    user.Click("OK");
    user.WaitUntilGone("A message");
    Frames(10);
    EXPECT_FALSE(user.Sees("News!")) << "during an exercise";
    // An announcement that was asked for opens even while the exercise runs.
    Panel().Open();
    user.Click(user.Find("Open", user.Find("notification")));
    user.Find("Asked!");
    user.Click("Fine");
    user.WaitUntilGone("Asked!");
    Frames(10);
    EXPECT_FALSE(user.Sees("News!")) << "after one asked for, while the exercise goes on";
    // End gets the same object as Begin, and with nothing else open the waiting window may come.
    ui::Engagements::Instance().End(&exercise);
    user.Find("News!");
}

} // namespace
} // namespace movra::guidance::news
