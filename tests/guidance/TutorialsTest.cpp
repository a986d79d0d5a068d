/*
 * Plays tutorials step by step and checks which state changes the service reports and what it
 * writes to its progress file. Some tests hand ManualStep objects straight to the service and
 * decide themselves when a step ends; the others build an inline QML scene with Run and work its
 * controls as a user would. Either way the service's signal fills the changes list, which the
 * assertions compare as a whole, so an extra or repeated change fails as well as a missing one.
 */
#include "content/connectivity/ConnectivityManager.h"
#include "core/config/AppData.h"
#include "core/console/Console.h"
#include "core/log/Log.h"
#include "guidance/steps/FinishConditions.h"
#include "guidance/tutorials/TutorialStarter.h"
#include "guidance/tutorials/TutorialsService.h"
#include "platform/runtime/Ownership.h"
#include "slides/files/SlidesFilesRegistry.h"
#include "slides/files/SlidesLoader.h"
#include "tests/core/support/ConsoleMark.h"
#include "tests/ui/support/InterfaceFixture.h"
#include "ui/controls/Toggle.h"
#include "ui/highlight/UIHighlight.h"
#include "ui/util/Engagements.h"

#include <QQmlComponent>

namespace movra::test {
namespace {

using namespace guidance;
using enum TutorialStates;

/// Counts what happens to it, and calls back when the test says so.
struct ManualStep : ISkipableTutorialStep
{
    // The callback is kept and not called, so the step stays open until a test calls it. Each
    // start adds one more, which lets a test also call the callback of a run that has been
    // replaced.
    void Proceed(StepCallback finishCallback) override { callbacks.push_back(std::move(finishCallback)); }
    void Skip() override { ++skips; }

    std::vector<StepCallback> callbacks;
    int skips = 0;
};

class TutorialsTest : public InterfaceFixture
{
protected:
    TutorialsTest()
    {
        // The scene must find this very service in the context, or the changes recorded below
        // would not be those of the tutorials it plays.
        context.BindInstance<TutorialsService>(service);
        QObject::connect(&service, &TutorialsService::TutorialStateChanged, &service,
                         [this](const TutorialProgressState& state) { changes.push_back(state.State); });
        Load();
    }

    // The QPointer does not own the scene, and the service is a member that goes before the base
    // class does. Without this the scene would still be there when its service is gone.
    ~TutorialsTest() override { DestroyNow(shown); }

    void Load()
    {
        service.Init();
        // A fatal assertion returns from its function, so it can stand in this void method but not
        // in the constructor. If it fails there, only Load is left and the constructor goes on.
        ASSERT_TRUE(RunUntil([&] { return service.IsTutorialProgressLoaded(); }));
    }

    /// Starts "Intro" with these steps and a last one that completes it, over a toggle named "lamp".
    void Run(const QString& steps)
    {
        // The steps take the place of %1, ahead of the FinishStep, so a test's own steps must all
        // end before Completed is reported. Objects are found later by the objectName given here.
        QQmlComponent component(&stage.Engine());
        component.setData(QString(R"(import QtQuick; import Movra.Guidance; import Movra.Ui
            Item { anchors.fill: parent
                Switch { objectName: "lamp"; x: 900; y: 400 }
                Switch { objectName: "hidden"; visible: false }
                TutorialLayer { anchors.fill: parent
                    TutorialStarter { objectName: "starter"; anchors.fill: parent; tutorialName: "Intro"
                        %1
                        FinishStep {} } } })")
                              .arg(steps)
                              .toUtf8(),
                          QUrl("qrc:/Inline.qml"));
        shown = stage.Instantiate(component, stage.SceneLayer(), context);
        RunAgain();
    }

    // Starts the tutorial again on the items that are already there, so whatever a step kept from
    // its earlier showing is put to the test. Needs a scene made by Run.
    void RunAgain()
    {
        Get<TutorialStarter>("starter").StartTutorial();
        Advance(0.3);
    }

    TutorialsService service{directoryPath};
    std::vector<TutorialStates> changes;
    QPointer<QQuickItem> shown;
};

TEST_F(TutorialsTest, OnlyANewTutorialStartsByItselfAndTheActiveOneGoesOn)
{
    EXPECT_EQ(CountLogged("Tutorials progress is not loaded!"), 1);
    EXPECT_TRUE(service.ShouldStartTutorial("Intro", true));
    EXPECT_FALSE(service.ShouldStartTutorial("Intro", false));

    ManualStep step;
    service.StartTutorial("Intro", {&step});
    // The flag matters only while nothing is active: false held "Intro" back above, but now it is
    // the running tutorial and may go on, while the new "Offline" is refused even with true.
    EXPECT_TRUE(service.ShouldStartTutorial("Intro", false));
    EXPECT_FALSE(service.ShouldStartTutorial("Offline", true));

    // Starting another tutorial skips the one that is active. That is why "Intro" is stored below
    // with State 1, skipped, and "Offline", which is finished, with State 2.
    service.StartTutorial("Offline", {});
    EXPECT_EQ(step.skips, 1);
    service.SetTutorialFinished();
    Load();
    EXPECT_EQ(ReadFile(directoryPath.TutorialsProgress()),
              R"({"Tutorials":{"Intro":{"Data":{"Name":"Intro","TitleLocalizedCode":10050},"State":1},)"
              R"("Offline":{"Data":{"Name":"Offline","TitleLocalizedCode":10051},"State":2}}})");
    EXPECT_FALSE(service.ShouldStartTutorial("Intro", true));

    service.StartTutorial("Offline", {});
    // Names are case-sensitive. The failed start still ends the running "Offline", whose stored
    // Completed gives way to Skipped, and leaves no tutorial active.
    EXPECT_THROW(service.StartTutorial("intro", {}), Error);
    EXPECT_EQ(service.GetTutorialsProgress("Offline"), Skipped);
    EXPECT_FALSE(service.IsAnyTutorialActive());
}

TEST_F(TutorialsTest, ADamagedProgressFileReadsAsEmpty)
{
    for (const char* text :
         {"", "null", "[]", "{\"Tutorials\":", R"({"Tutorials":[1]})", R"({"Tutorials":{"Intro":2}})"}) {
        // A readable file comes first in each round, so NotPlayed afterwards must come from the
        // damaged text and cannot be left over from an earlier load. It also shows that keys are
        // accepted in lower case and that the unknown "Other" is ignored.
        WriteFile(directoryPath.TutorialsProgress(), R"({"tutorials":{"Intro":{"state":2,"Other":1}}})");
        Load();
        EXPECT_EQ(service.GetTutorialsProgress("Intro"), Completed);
        WriteFile(directoryPath.TutorialsProgress(), text);
        Load();
        EXPECT_EQ(service.GetTutorialsProgress("Intro"), NotPlayed) << text;
    }
}

TEST_F(TutorialsTest, AProgressThatCannotBeWrittenIsAWarningAndIsWrittenWithTheNextChange)
{
    core::Console console;
    core::Log::Init(&console);
    // Declared after the console, so it runs before the console is destroyed and the log does not
    // keep a pointer to it.
    const auto detach = qScopeGuard([] { core::Log::Shutdown(); });
    // A directory at the path of the progress file makes opening that file for writing fail.
    QDir().mkpath(directoryPath.TutorialsProgress());
    const test::ConsoleMark mark(console);
    service.StartTutorial("Intro", {});
    service.SetTutorialFinished();
    ASSERT_TRUE(RunUntil([] { return CountLogged("Tutorials progress is not saved: ") == 1; }));
    const QStringList said = mark.AboveInformation();
    ASSERT_EQ(said.size(), 1) << qPrintable(said.join('\n'));
    EXPECT_TRUE(said[0].startsWith("Warning: Tutorials progress is not saved: ")) << qPrintable(said[0]);

    // With the directory gone the path is free again. The next save has to contain "Intro" too,
    // whose own save failed, so it must have been kept in memory until then.
    QDir(directoryPath.TutorialsProgress()).removeRecursively();
    service.StartTutorial("Offline", {});
    service.SetTutorialFinished();
    Load();
    EXPECT_EQ(service.GetTutorialsProgress("Intro"), Completed);
    EXPECT_EQ(service.GetTutorialsProgress("Offline"), Completed);
}

TEST_F(TutorialsTest, ARestartStopsTheEarlierRunAndAnEndedTutorialCannotEndAgain)
{
    ManualStep first;
    ManualStep second;
    service.StartTutorial("Intro", {&first, &second});
    service.StartTutorial("Intro", {&first, &second});
    EXPECT_EQ(first.skips, 1);
    EXPECT_TRUE(changes.empty());
    // The first step holds two callbacks, one from each start. The one from the replaced run must
    // do nothing and the other moves on, so the second step is reached once, not twice.
    for (const StepCallback& callback : first.callbacks)
        callback();
    EXPECT_EQ(second.callbacks.size(), 1);
    EXPECT_TRUE(ui::Engagements::Instance().IsAnyActive());
    second.callbacks.front()();
    EXPECT_FALSE(ui::Engagements::Instance().IsAnyActive()) << "after the last step";

    // The first call ends the tutorial. The skip and the second finish find nothing active, so
    // changes holds a single Completed.
    service.SetTutorialFinished();
    service.SkipCurrentTutorial();
    service.SetTutorialFinished();
    EXPECT_EQ(changes, std::vector{Completed});
}

// Each showing ends in one way: by Start, by the close button or by a skip from outside. The box
// also closes after each of these, and that must not be reported as a further end.
TEST_F(TutorialsTest, ADialogEndsItsTutorialAtMostOncePerShowing)
{
    Run(R"(DialogTutorialStep { objectName: "dialog"; titleTextCode: TextId.WelcomeTitle
        messageTextCode: TextId.WelcomeText; buttonTextCode: TextId.StartTutorial; closeButtonSkipsTutorial: true })");
    RunAgain();
    EXPECT_TRUE(changes.empty()) << "A restart over the open box is no skip";
    user.Click("Start");
    RunAgain();
    user.Click("closeButton");
    RunAgain();
    service.SkipCurrentTutorial();
    user.WaitUntilGone("Welcome!");
    EXPECT_EQ(changes, (std::vector{Completed, Skipped, Skipped}));

    // The close button now counts as going on, so the run reaches the FinishStep and reports
    // Completed where it reported Skipped before.
    Get("dialog").setProperty("closeButtonSkipsTutorial", false);
    changes.clear();
    RunAgain();
    user.Click("closeButton");
    RunAgain();
    service.SkipCurrentTutorial();
    EXPECT_EQ(changes, (std::vector{Completed, Skipped}));
}

TEST_F(TutorialsTest, TheGestureDialogCanBeShownAgain)
{
    Run(R"(GestureDialogStep { anchors.fill: parent
        gesturesDialog: dialog; background: shade; panel: card; startButton: start; skipButton: skip
        Item { id: dialog; anchors.fill: parent; visible: false
            Item { id: shade; objectName: "shade" }
            TutorialCard { id: card; objectName: "card"
                Button { id: skip; text: "Skip" }
                Button { id: start; text: "Start" } } } })");
    user.Click("Skip");
    EXPECT_EQ(changes, std::vector{Skipped});
    user.WaitUntilGone("card");

    RunAgain();
    // The dialog went away after the skip, so a second showing has to bring both items back to
    // full opacity.
    EXPECT_EQ(user.Find("card")->opacity(), 1);
    EXPECT_EQ(user.Find("shade")->opacity(), 1);
    // Two clicks on Start must still report one Completed; the second that follows gives a late
    // duplicate time to show up.
    user.DoubleClick(user.CentreOf(user.Find("Start")));
    Advance(1);
    EXPECT_EQ(changes, (std::vector{Skipped, Completed}));
}

TEST_F(TutorialsTest, AHiddenControlIsPassedAndAShownOneIsReachedThroughTheCover)
{
    Run(R"(SkipableTextAndHighlightStep { targetUi: "hidden"; textPopup: a; TutorialBubble { id: a } }
        SkipableTextAndHighlightStep { anchors.fill: parent; targetUi: "lamp"; text: "A lamp"; textPopup: b
            TutorialBubble { id: b; x: 100 } }
        BubbleStep { text: "On"; stepFinishCondition: PresentationTabOpenedCondition { tabToggle: "lamp" } }
        BubbleStep { text: "Either"; stepFinishCondition: ToggleClickedCondition { toggle: "lamp" }
            targetRetrieve: StaticTargetRetrieve { target: "lamp" } reparentToTarget: false
            targetTextOffset: Qt.point(0, 300) })");
    EXPECT_NEAR(user.CentreOf(user.Find("tutorialBubble")).y(), user.CentreOf(user.Find("lamp")).y(), 1);
    EXPECT_TRUE(user.Visible<ui::UIHighlight>());
    user.Click("lamp");
    EXPECT_FALSE(user.Visible<ui::UIHighlight>());
    user.Click("Next");

    // If the lamp starts off, the click through the cover has turned it on. This click turns it
    // off, which does not satisfy the tab condition; the next turns it on and does. The last step
    // accepts the click that turns it off again.
    user.Click("lamp");
    Advance(0.3);
    EXPECT_TRUE(user.Sees("On"));
    user.Click("lamp");
    Advance(0.3);
    EXPECT_NEAR(user.CentreOf(user.Find("tutorialBubble")).y(), user.CentreOf(user.Find("lamp")).y() - 200, 1);
    user.Click("lamp");
    EXPECT_EQ(changes, std::vector{Completed});
}

TEST_F(TutorialsTest, TheConnectionIsWaitedForAndASkipCancelsTheWait)
{
    context.Bind<content::ConnectivityManager>();
    Run("BubbleStep { stepFinishCondition: ConnectToInternetFinishCondition {} }");
    emit context.Get<content::ConnectivityManager>().OnConnectivityChange(false, {});
    Advance(2);
    EXPECT_TRUE(changes.empty());
    emit context.Get<content::ConnectivityManager>().OnConnectivityChange(true, {});

    core::AppData::IsInternetAvailable = true;
    RunAgain();
    user.Click("skipTutorial");
    RunAgain();
    // The second run has now lasted 0.3 + 0.6 = 0.9 seconds and is still waiting; with 0.2 more it
    // completes. The skipped run began at least 0.3 seconds earlier, so its wait would have ended
    // by now and added a Completed too early.
    Advance(0.6);
    EXPECT_EQ(changes, (std::vector{Completed, Skipped}));
    Advance(0.2);
    EXPECT_EQ(changes, (std::vector{Completed, Skipped, Completed}));
}

TEST_F(TutorialsTest, OnlyAnEditThatLeavesAQuestionPasses)
{
    context.Bind<slides::ISlidesFilesRegistry, slides::SlidesFilesRegistry>();
    context.Bind<slides::SlidesLoader>();
    // A presentation has to be loaded before the step starts, since the edits emitted below come
    // from that object.
    context.Get<slides::SlidesLoader>().CreateNewPresentation("101");
    Run("BubbleStep { stepFinishCondition: QuestionAddedFinishCondition {} }");

    slides::PresentationData& presentation = *context.Get<slides::SlidesLoader>().LoadedPresentation();
    const auto slide = std::make_shared<slides::Slide>();
    // The slide has no question yet, so this edit must not end the step. The same slide is emitted
    // again once its question is filled in.
    emit presentation.SlideEdited(0, slide);
    EXPECT_TRUE(changes.empty());
    slide->QuestionData = {.Question = "Why?", .AnswerOptions = {"So", "No"}, .CorrectAnswer = "So"};
    emit presentation.SlideEdited(0, slide);
    EXPECT_EQ(changes, std::vector{Completed});
}

} // namespace
} // namespace movra::test
