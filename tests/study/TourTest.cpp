/*
 * Runs the automatic tour of a course from its QML player and checks which part is selected, how
 * far the progress bar is and when the tour counts as finished. The fixture's Load comes first in
 * each test: it adds the parts, shows the player, loads the course and hands the resulting meshes
 * to the tour. After that the tests move the clock with Advance and end a reading with
 * voice.Finish, so a stay and a reading can run out independently.
 */
#include "study/tour/AutoExplorePlayer.h"
#include "tests/study/support/StudyTest.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/Toggle.h"
#include "ui/util/Engagements.h"

namespace movra::study {
namespace {

using namespace test;

class TourTest : public StudyTest
{
protected:
    // The tour has to be bound before Show, which hands the services to the QML it instantiates.
    TourTest() { services.BindInstance(tour); }

    void Load(const QStringList& names = {"Valve", "Bolt", "Cap"}, const QString& undescribed = {})
    {
        for (const QString& name : names) {
            // Parts sit at x = 0, 2, 4 in list order. Names must differ, as indexOf finds the
            // first match and a repeated name would land on the same spot.
            AddPart(name, {2.0 * double(names.indexOf(name)), 0, 0});
            if (name == undescribed)
                course->Objects->objectsStructure.back().description.clear();
        }
        Show("TourPlayer {}");
        LoadCourse();
        tour.Initialize(colliders.CourseMeshes(), manager);
    }

    QString Selected() const { return selection.SelectedObject() ? selection.SelectedObject()->Data.name : QString(); }
    double Progress() const { return Named<ui::ProgressBar>("tourProgress").Value(); }

    AutoExplorePlayer tour{selection, voice, autoAssembler};
};

TEST_F(TourTest, ReadsThePartsInNameOrderAndEndsAfterTheLast)
{
    Load();
    user.Click("playerPlay");
    EXPECT_TRUE(ui::Engagements::Instance().IsAnyActive());
    for (const char* name : {"Bolt", "Cap", "Valve"}) {
        // Eleven seconds outlast the ten-second stay, yet the part stays selected until its
        // reading finishes.
        Advance(11s);
        EXPECT_EQ(Selected(), name);
        voice.Finish();
    }

    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(tour.CurrentPlayStatus(), PlayStatus::Finished);
    EXPECT_FALSE(ui::Engagements::Instance().IsAnyActive());
    EXPECT_EQ(tour.CurrentCourseMesh()->Data.name, "Bolt");
    EXPECT_FALSE(Named<ui::Toggle>("playerPlay").IsOn());
    EXPECT_EQ(Progress(), 0);
}

TEST_F(TourTest, StaysTenSecondsWhenNoReadingStartsOrItIsCutOff)
{
    Load();
    voice.hasSound = false;
    tour.Play();
    Advance(5s);
    EXPECT_NEAR(Progress(), 0.5, 0.01);
    voice.hasSound = true;
    // 5 + 5.1 seconds pass the ten-second stay. Sound is back on beforehand, so that Cap does get
    // a reading that can be cut off below.
    Advance(5.1);
    EXPECT_EQ(Selected(), "Cap");

    voice.StopCurrentVoiceover();
    Advance(9.9);
    EXPECT_EQ(Selected(), "Cap");
    Advance(0.2);
    EXPECT_EQ(Selected(), "Valve");
}

TEST_F(TourTest, TheEndOfAnEarlierReadingDoesNotCutAStayShort)
{
    Load({"Bolt", "Cap", "Valve"}, "Cap");
    tour.Play();
    // Bolt is already being read, so the Finish below belongs to Bolt while Cap, which has no
    // description, is on its silent stay.
    voice.hasSound = false;
    user.Click("playerNext");

    voice.Finish();

    EXPECT_EQ(Selected(), "Cap");
}

TEST_F(TourTest, PausesStepsWrapsAndFollowsTheLearner)
{
    Load();
    user.Click("playerPrevious");
    user.Click("playerPrevious");
    EXPECT_EQ(Selected(), "Valve");
    user.Click("playerNext");
    EXPECT_EQ(Selected(), "Bolt");

    user.Click("playerPlay");
    EXPECT_EQ(voice.reading, FakeVoiceover::Reading::Paused);
    Advance(11s);
    user.Click("playerPlay");
    voice.Finish();
    EXPECT_EQ(Selected(), "Cap");

    // Meshes keep the order in which Load added the parts, so index 1 is Bolt, whereas the tour
    // goes by name.
    selection.Select(colliders.CourseMeshes()[1]);
    EXPECT_EQ(tour.CurrentCourseMesh()->Data.name, "Bolt");
    voice.Finish();
    EXPECT_EQ(Selected(), "Cap");
}

TEST_F(TourTest, ACourseWithoutPartsHasNoTour)
{
    Load({});
    for (const char* control : {"playerPlay", "playerNext", "playerPrevious"})
        user.Click(control);

    EXPECT_EQ(tour.CurrentPlayStatus(), PlayStatus::Finished);
    EXPECT_FALSE(Named<ui::Toggle>("playerPlay").IsOn());
}

} // namespace
} // namespace movra::study
