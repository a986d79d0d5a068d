#include "catalog/downloads/CoursesDownloadQueue.h"
#include "core/scenes/PreSceneClose.h"
#include "guidance/tutorials/TutorialsService.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/highlight/UIHighlight.h"

namespace movra::test {
namespace {

using guidance::TutorialStates;

/// A user who does what the bubbles say.
template <class Base> class Pupil : public Base
{
protected:
    using Base::user;

    /// Waits for the one bubble that holds these words, until it takes clicks.
    void Read(const QString& words, const QString& screenshot = {})
    {
        const bool isShown = RunUntil([&] {
            const QList<QQuickItem*> bubbles = user().FindAll("tutorialBubble");
            return bubbles.size() == 1 && bubbles[0]->isEnabled() && bubbles[0]->opacity() == 1
                   && user().VisibleText(bubbles[0]).contains(words);
        });
        if (!isShown)
            throw Error("No bubble says: " + words + "\n" + user().VisibleText());
        if (!screenshot.isEmpty())
            user().Screenshot("tutorial-" + screenshot);
    }

    void ReadAndGoOn(const QString& words, const QString& control, const QString& screenshot = {})
    {
        Read(words, screenshot);
        EXPECT_EQ(Highlighted()->objectName(), control);
        user().Click("nextTutorialStep");
    }

    QQuickItem* Highlighted() { return user().template Find<ui::UIHighlight>()->Target(); }

    void StartFromTrainingCenter(const QString& name)
    {
        user().Click("trainingCenterToggle");
        user().Click(user().Find("startTutorial", user().Find("tutorial" + name)));
    }

    void ExpectNoTutorial()
    {
        Advance(1);
        EXPECT_FALSE(Tutorials().IsAnyTutorialActive());
        EXPECT_FALSE(user().Sees("tutorialBubble"));
        EXPECT_FALSE(user().template Visible<ui::UIHighlight>());
    }

    guidance::TutorialsService& Tutorials() { return Base::template Service<guidance::TutorialsService>(); }
};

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

    Restart();
    ExpectNoTutorial();
}

TEST_F(TutorialsJourney, TheIntroLeadsFromTheMenuThroughTheGesturesOnce)
{
    ForgetTutorials();
    Start();
    user().Click("Start");
    ReadAndGoOn("Choose a library", "catalogSideBar", "filters");
    Read("type a part");
    user().Click("search");
    user().Type("no such course");
    user().WaitUntilGone("courseTile");
    ReadAndGoOn("type a part", "search");
    Read("in the settings");
    user().Click("settingsToggle");
    user().Click("closeButton");
    user().WaitUntilGone("generalSettings");
    ReadAndGoOn("in the settings", "settingsToggle", "settings");
    ReadAndGoOn("training center", "trainingCenterToggle");
    Read("Choose a course", "open-course");
    user().Click(Tile(user(), "Gearbox"));
    Read("Choose how to study", "modes");
    user().Click("mode1");

    user().CentreOf(user().Find("startGestures"));
    user().Screenshot("tutorial-gestures");
    user().Click("startGestures");
    Read("to turn the model", "turn");
    const QPoint background(400, 560);
    user().Scroll(background, 1);
    Advance(1);
    Read("to turn the model");
    user().Drag(background, background + QPoint(60, 0));
    Read("to move the model", "move");
    user().Drag(background, background + QPoint(30, 0), Qt::RightButton);
    Read("to zoom");
    user().Scroll(background, -1);
    user().Scroll(background, -1);
    Read("Double-click");
    user().DoubleClick(BackgroundPixel());
    ReadAndGoOn("tools of the course", "leftToolbar", "toolbar");
    Advance(0.3);
    user().Screenshot("tutorial-done");
    user().Click("closeTutorial");
    ExpectNoTutorial();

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
    const QObject unsavedWork;
    Service<core::PreSceneClose>().Enqueue(&unsavedWork, [] {});
    StartFromTrainingCenter("Offline");
    ExpectNoTutorial();
    EXPECT_EQ(SceneName(), "Objects");

    Service<core::PreSceneClose>().ContinueLeaving();
    ReadAndGoOn("This switch", "onlineModeToggle", "offline-switch");
    Read("Waiting for a connection");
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
    server.Fault(".bundle", "stall");
    user().Click(user().Find("downloadCourse", Highlighted()));
    Read("being downloaded", "downloading");
    server.ClearFaults();
    ASSERT_TRUE(RunUntil([&] { return Service<catalog::CoursesDownloadQueue>().PendingCourses().empty(); }));
    Advance(0.8);
    EXPECT_EQ(Highlighted()->objectName(), "downloads");
    Advance(0.3);
    EXPECT_EQ(Highlighted()->objectName(), "filterDownloaded");

    user().Click("filterDownloaded");
    user().Click("closeTutorial");
    EXPECT_EQ(TileNames(user()).size(), 1);
    EXPECT_EQ(Tutorials().GetTutorialsProgress("Offline"), TutorialStates::Completed);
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
