/*
 * Plays the guided tutorials as a user would, reading hints, using the highlighted controls, and
 * then checking what is on screen and which state was stored. One fixture runs on the installed
 * sample courses, the other has a server whose faults and news a test can set, and Pupil adds the
 * same tutorial steps to both. The Journey constructor has already stored progress for the
 * introduction, so a test that wants the welcome calls ForgetTutorials before it launches.
 */
#include "catalog/downloads/CoursesDownloadQueue.h"
#include "core/scenes/PreSceneClose.h"
#include "guidance/notifications/Notifications.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Pupil.h"
#include "tests/journeys/support/Samples.h"

namespace movra::test {
namespace {

using guidance::TutorialStates;

using TutorialsJourney = Pupil<CourseJourney>;
using OnlineTutorialsJourney = Pupil<OnlineJourney>;

TEST_F(TutorialsJourney, TheFirstStartWelcomesInTheChosenLanguage)
{
    ForgetTutorials();
    Launch();
    Choose(user(), "languages", "Русский");
    user().Click("applyLanguage");
    WaitForReload();
    user().CentreOf(user().Find("Добро пожаловать!"));
    user().Screenshot("tutorial-welcome");
    user().Click("closeButton");
    ExpectNoTutorial();

    // The restart keeps the data folder, so this second check shows that closing the welcome was
    // remembered and not just hidden for the session.
    Restart();
    ExpectNoTutorial();
}

TEST_F(TutorialsJourney, TheIntroLeadsFromTheMenuThroughTheGesturesOnce)
{
    ForgetTutorials();
    Start();
    FollowIntro();

    // The first pass looks at the mark in the session that earned it, the second after a restart,
    // where it can come from stored progress alone.
    for (int run = 0; run < 2; ++run) {
        user().Click("trainingCenterToggle");
        EXPECT_EQ(user().FindAll("completedMark").size(), 1);
        EXPECT_TRUE(user().Sees("completedMark", user().Find("tutorialIntro")));
        if (run == 0)
            Restart();
    }
    user().Screenshot("tutorial-training-center");
    ExpectNoTutorial();
}

TEST_F(TutorialsJourney, ATouchScreenGetsItsOwnHintsAndArabicIsMirrored)
{
    // The device is handed to the application while it is being built, so this has to be set
    // before Start.
    device.hasTouch = true;
    Start("ar");
    StartFromTrainingCenter("Intro");
    user().WaitUntilGone("trainingCenter");
    user().Click("ابدأ");
    ReadAndGoOn({}, "catalogSideBar", "arabic-filters");
    for (const char* control : {"search", "settingsToggle", "trainingCenterToggle"})
        ReadAndGoOn({}, control);
    Read({});
    user().Click(user().Find("courseTile", Highlighted()));
    Read({}, "arabic-modes");
    user().Click("mode1");
    user().Click("startGestures");
    Read("بإصبع", "arabic-touch");
    EXPECT_TRUE(user().Sees("touchHint"));

    user().Click("skipTutorial");
    ExpectNoTutorial();
    EXPECT_FALSE(user().Sees("touchHint"));
    EXPECT_EQ(Tutorials().GetTutorialsProgress("Intro"), TutorialStates::Skipped);
}

TEST_F(TutorialsJourney, ACourseIsAskedBeforeATutorialLeavesItAndASkipLeavesNothingBehind)
{
    OpenCourse(Sample::Gearbox, "1");
    // The object serves merely as the owner of a queued handler. That handler does nothing, so
    // leaving the course stays pending until ContinueLeaving is called below.
    const QObject unsavedWork;
    Service<core::PreSceneClose>().Enqueue(&unsavedWork, [] {});
    StartFromTrainingCenter("Offline");
    ExpectNoTutorial();
    EXPECT_EQ(SceneName(), "Objects");

    Service<core::PreSceneClose>().ContinueLeaving();
    ReadAndGoOn("This switch", "onlineModeToggle", "offline-switch");
    Read("Waiting for a connection");
    // Escape raises the quit question over the tutorial. Declining it must leave the tutorial
    // running, or there would be no skip button to click.
    user().Key(Qt::Key_Escape);
    user().Click("No");
    user().WaitUntilGone("Quit");
    user().Click("skipTutorial");
    ExpectNoTutorial();
}

TEST_F(OnlineTutorialsJourney, TheOfflineTutorialWaitsForADownload)
{
    Start();
    user().Click("filterAnimation");
    StartFromTrainingCenter("Offline");
    ReadAndGoOn("This switch", "onlineModeToggle");
    Read("Press the download button", "download");
    // The stall has to be in place before the click, otherwise the download could finish before
    // its hint is read.
    server.Fault(".bundle", "stall");
    user().Click(user().Find("downloadCourse", Highlighted()));
    Read("being downloaded", "downloading");
    server.ClearFaults();
    ASSERT_TRUE(RunUntil([&] { return Service<catalog::CoursesDownloadQueue>().PendingCourses().empty(); }));
    // Brackets the moment the hint moves on: 0.8 s after the queue empties the highlight is still
    // on the downloads, and at 1.1 s it has reached the filter.
    Advance(0.8);
    EXPECT_EQ(Highlighted()->objectName(), "downloads");
    Advance(0.3);
    EXPECT_EQ(Highlighted()->objectName(), "filterDownloaded");

    user().Click("filterDownloaded");
    user().Click("closeTutorial");
    EXPECT_EQ(TileNames(user()).size(), 1);
    EXPECT_EQ(Tutorials().GetTutorialsProgress("Offline"), TutorialStates::Completed);
}

TEST_F(OnlineTutorialsJourney, TheNewsWaitUntilTheIntroHasEnded)
{
    PublishTheStandInsNews();
    ForgetTutorials();
    Start();
    user().Find("Welcome!");
    // Once the feed is known to have arrived, a missing announcement means it is being held back,
    // not that it is late.
    ASSERT_TRUE(RunUntil([this] { return !Service<guidance::Notifications>().GetDisplayedNotifications().empty(); }))
        << "the feed has arrived";
    user().Screenshot("tutorial-welcome-online");
    EXPECT_FALSE(user().Sees("announcementHeader")) << "over the welcome";
    FollowIntro();
    EXPECT_FALSE(user().Sees("closeTutorial")) << "the farewell has taken its click";
    user().Find("announcementHeader");
    user().Screenshot("tutorial-then-news");
}

TEST_F(TutorialsJourney, ThePresentationsTutorialEndsWithAQuestionOnASlide)
{
    Start();
    StartFromTrainingCenter("Presentations");
    Read("Open this one", "slides-course");
    user().Click(Highlighted());
    Read("Begin a new presentation", "slides-create");
    user().Click("createSlides");
    ReadAndGoOn("Here you add slides", "addSlide", "slides-strip");
    Read("Add a text");
    user().Click("addText");
    Read("Drag it", "slides-drag");
    const QPoint handle = user().CentreOf(Highlighted());
    user().Drag(handle, handle - QPoint(300, 200));
    Read("Open the question editor");
    user().Click("questionLeft");
    Read("Write a question", "slides-question");
    user().Type("Is it round?");
    for (const char* control : {"trueFalse", "correct1", "saveQuestion", "closeTutorial"})
        user().Click(control);
    EXPECT_EQ(Tutorials().GetTutorialsProgress("Presentations"), TutorialStates::Completed);
}

} // namespace
} // namespace movra::test
