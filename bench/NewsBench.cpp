/*
 * Times two jobs that grow with their input: a news check of 200 feed items against 5,000
 * remembered ones, and the opening of a legal text of at least 200,000 bytes. Both write oversized
 * data first and then run the ordinary code on it, and the writing stays out of the figure.
 */
#include "bench/Bench.h"
#include "guidance/legal/LargeTextWindow.h"
#include "guidance/news/Server.h"
#include "tests/guidance/support/NewsFixture.h"
#include "tests/journeys/support/Journey.h"

namespace movra::bench {
namespace {

using namespace test;

using NewsBench = NewsFixture;

// The feed's items are the ones closed last, which take the longest to find. The file's reading is part of the figure.
TEST_F(NewsBench, Check)
{
    Json remembered = Json::array();
    Json feed = Json::array();
    for (int id = 0; id < 5000; ++id) {
        remembered.push_back({{"Id", id}, {"Closed", true}});
        // Ids 4800 to 4999 enter the feed, which makes 200 items, each with a remembered entry.
        if (id >= 4800)
            feed.push_back(
                {{"Type", "rate_app"}, {"Id", id}, {"MinAppVersion", "1.0"}, {"NotificationHeader", "News"}});
    }
    WriteFile(directoryPath.Data() + "/News.json", WriteJson(remembered));
    titleData.entries["global_news"] = WriteJson(feed);
    Panel();

    Report("news.check_200_against_5000", Milliseconds([&] {
               const Task<> check = context.Get<guidance::news::Server>().CheckForUpdate();
               Frames();
               EXPECT_TRUE(check.IsDone());
           }),
           "ms");
}

using LegalTextBenchJourney = Journey;

TEST_F(LegalTextBenchJourney, Open200KB)
{
    for (const QString language : {"en", "ar"}) {
        Start(language);
        const QString path = DataPath("Data/Books/LegalDocs/PrivacyPolicy/" + language + ".json");
        Json document = ParseJson(ReadFile(path));
        const QString text = Field<QString>(document["PrivacyPolicy"], "Text") + "\n\n";
        // The length is counted in UTF-8 bytes because an Arabic letter takes two. The extra copy
        // makes up for the integer division: 30,000 bytes give 6 + 1 = 7 copies, or 210,000 bytes.
        document["PrivacyPolicy"]["Text"] = text.repeated(200'000 / text.toUtf8().size() + 1);
        WriteFile(path, WriteJson(document));

        Report("legal.open_200kb_" + language, Milliseconds([&] {
                   guidance::CreatePrivacyPolicyWindow(Service<ui::WindowFactory>());
                   const QQuickItem* list = user().Find("largeText");
                   EXPECT_TRUE(RunUntil([&] { return list->property("count").toInt() > 0; }));
                   stage().Grab();
               }),
               "ms");
    }
}

} // namespace
} // namespace movra::bench
