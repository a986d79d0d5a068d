/*
 * Runs the menu, course loading and cache clearing against a local server whose faults and
 * published files each test arranges. Whatever has to affect the first load is set before Start();
 * the tests then open courses by tile name and wait for the scene or course that should follow.
 * The server's request log tells when a model is asked for, and that a file was not fetched.
 */
#include "scene/loading/ModelLoader.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/loading/LoadingWindow.h"

#include <gmock/gmock.h>

namespace movra::test {
namespace {

using testing::Contains;
using testing::Not;

struct DeliveryJourney : OnlineJourney
{
    // Takes two clicks: the tile brings up the course window, and the mode button in it opens the
    // course.
    void OpenFromMenu(const QString& name)
    {
        user().Click(Tile(user(), name));
        user().Click("mode1");
    }

    // The same double click turns the mode on and off again, so a test has to keep track of which
    // state it is in.
    void SwitchDeveloperMode() { user().DoubleClick(user().CentreOf(user().Find("devModeSpot"))); }
};

TEST_F(DeliveryJourney, ACourseOpensWithARisingPercentageWhileItsModelArrives)
{
    const QString key = scene::ModelLoader::BundleKey(Sample::Engine);
    // The file name goes on after the key, hence the wildcard. With no match, value(0) is an empty
    // QFileInfo and the size is 0.
    const qint64 size = QDir(server.BucketPath("Bundles")).entryInfoList({key + '*'}).value(0).size();
    server.Fault(key, "throttle", static_cast<double>(size) / 100);
    Start();
    OpenFromMenu("Four-stroke engine");
    ASSERT_TRUE(RunUntil([&] { return !server.Requests(key).isEmpty(); }));

    const auto percentage = [&] { return user().Find<ui::LoadingWindow>()->property("percentage").toInt(); };
    Frames(2);
    for (int rises = 0; rises < 2; ++rises) {
        const int before = percentage();
        // Waits for any change rather than a rise, so a percentage that falls fails the comparison
        // below instead of running into the timeout.
        ASSERT_TRUE(RunUntil([&] { return percentage() != before; }));
        EXPECT_GT(percentage(), before);
    }
    EXPECT_TRUE(user().Sees(QString("%1%").arg(percentage())));
    user().Screenshot("delivery-percentage");

    user().Click("Cancel");
    WaitForScene("Main menu");
    // The throttle outlasts the cancelled load, so it has to go before the course is opened again.
    server.ClearFaults();
    OpenFromMenu("Four-stroke engine");
    WaitForCourse(Sample::Engine);
}

TEST_F(DeliveryJourney, DeveloperModeListsAndOpensAnUnpublishedCourse)
{
    Start();
    Tile(user(), "Gearbox");
    EXPECT_THAT(TileNames(user()), Not(Contains("Ball bearing")));

    SwitchDeveloperMode();
    Tile(user(), "Ball bearing");
    user().Find("60 FPS");
    user().Screenshot("delivery-developer");
    OpenFromMenu("Ball bearing");
    WaitForCourse(Sample::UnlistedBearing);
    EXPECT_THAT(server.Requests("/Translated/ObjectsStructureCourses/109"), testing::IsEmpty());

    user().Key(Qt::Key_Escape);
    WaitForScene("Main menu");
    SwitchDeveloperMode();
    // An emptied menu also lacks the ball bearing, so the gearbox must be there too before the
    // list counts as rebuilt.
    EXPECT_TRUE(RunUntil([&] {
        const QStringList names = TileNames(user());
        return names.contains("Gearbox") && !names.contains("Ball bearing");
    }));
}

TEST_F(DeliveryJourney, AClearedCacheBringsTheServersListsBackAndNotThePackedOnes)
{
    // Older than the first download, so a download time that outlived its copy would be answered with 304.
    const auto publish = [&](const QString& key, const char* packed, const char* published) {
        server.Put(key, ReadFile(server.BucketPath(key)).replace(packed, published));
    };
    publish("MovraBooks/Translated/AllCourses/en.json", "Gearbox", "Transmission");
    publish("MovraBooks/Translated/LibrariesV2/1/en.json", "Technology", "Engineering");
    Start();
    OpenFromMenu("Transmission");
    WaitForCourse(Sample::Gearbox);

    user().Click("clearCache");
    user().Click("Libraries and course lists");
    user().Click("Catalogs of 3D content");
    user().Click("clearSelectedCaches");
    user().Click("Yes");
    WaitForReload();
    Tile(user(), "Transmission");
    Choose(user(), "folders0", "Engineering");
    OpenFromMenu("Transmission");
    WaitForCourse(Sample::Gearbox);
}

TEST_F(DeliveryJourney, TheCourseWindowStaysPutWhenItsRelatedCoursesArriveLate)
{
    server.Fault("LibrariesV2/67", "delay", 1);
    Start();
    user().Click(Tile(user(), "Gearbox"));
    // Read before the strip is looked for; the delayed answer leaves time to record where the
    // button stood without it.
    const QPoint before = user().CentreOf(user().Find("mode1"));
    user().Find("relatedStrip");
    EXPECT_EQ(user().CentreOf(user().Find("mode1")), before);
}

} // namespace
} // namespace movra::test
