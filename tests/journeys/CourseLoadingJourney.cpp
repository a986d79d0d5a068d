/*
 * Opens courses and follows each load to its end: the open course, a cancel, or an error shown
 * over the menu. The fixture can offer a course whose model never arrives, which keeps a load open
 * for as long as a test needs. Many tests turn on PreSceneClose, a queue of questions asked before
 * a scene is left, to which both the load and the tests add entries. The last two tests leave the
 * window out and call the model loader and the status service directly with that same remote
 * course.
 */
#include "content/books/BooksCacheManager.h"
#include "content/books/ICourseListProvider.h"
#include "content/previews/PreviewLoadingQueue.h"
#include "core/config/AppData.h"
#include "core/scenes/PreSceneClose.h"
#include "core/texts/TextFieldData.h"
#include "core/texts/TextIds.h"
#include "platform/bundles/AssetLoader.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/world/World.h"
#include "scene/loading/ContentStatusService.h"
#include "scene/loading/CourseLoader.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "scene/loading/ModelLoader.h"
#include "scene/loading/TextIds.h"
#include "scene/modes/GetActiveModeStarter.h"
#include "scene/modes/ModeStarter.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/global/GlobalButtons.h"
#include "ui/loading/LoadingWindow.h"

#include <QTcpServer>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

QString Text(int id)
{
    return core::TextFieldData::GetText(id);
}

class CourseLoadingJourney : public CourseJourney
{
protected:
    scene::CourseLoadingStarter& Starter() { return Service<scene::CourseLoadingStarter>(); }
    /// Course pictures wait while a course loads, whatever its end.
    bool ArePreviewsHeld() { return Service<content::PreviewLoadingQueue>().IsPaused(); }

    /// A course without texts whose model is on a server that takes connections and never answers.
    core::CoursePtr RemoteCourse()
    {
        // The test of the ways out calls this once per way, so the server may be listening from
        // the round before, and a second listen would fail. No port is given, so the system picks
        // a free one.
        if (!server.isListening() && !server.listen(QHostAddress::LocalHost))
            throw std::logic_error("Cannot listen");
        // Kept in a field because later steps need the same location to fill the cache and to
        // compare sizes. The port can be read only once the server listens.
        remoteBundle =
            BundleLocation::For("remote", "a model", QString("http://127.0.0.1:%1/").arg(server.serverPort()));
        WriteFile(TempPath("catalog.json"), Catalog{{{scene::ModelLoader::BundleKey("900"), {remoteBundle}}}}.Write());
        Await(Service<BundleSystem>().LoadCatalog(TempPath("catalog.json")));
        Service<BundleSystem>().SetAddressHook({});
        // The id has to be the one the bundle key above was made from, or the loader would find no
        // location for the course.
        return std::make_shared<core::CourseData>(core::CourseData{.id = "900"});
    }

    void BeginSlowLoad()
    {
        Starter().LoadCourse(RemoteCourse(), "1");
        // Returns only when the model step is on show. There the load stays, so whatever the test
        // does next happens in the middle of it.
        user().Find(Text(TextId::LoadingModel));
    }

    void ExpectErrorInTheMenu()
    {
        user().Find(Text(TextId::SomethingWentWrong));
        // Checked while the message is still open: the error has to appear over the menu, with the
        // loading window already gone.
        EXPECT_EQ(SceneName(), "Main menu");
        EXPECT_FALSE(user().Visible<ui::LoadingWindow>());
        user().Click("OK");
        user().WaitUntilGone(Text(TextId::SomethingWentWrong));
    }

    /// Lets the load go as far as it goes: until it holds the course back for the user, or ends. True when it ended,
    /// its window gone.
    bool ShowsTheCourse()
    {
        // The loader can be destroyed together with its scene. QPointer then turns null, and
        // ended() tests that first, so the condition below never calls a loader that is gone.
        const QPointer loader(&Service<scene::CourseLoader>());
        const auto ended = [&] { return !loader || !user().Visible<ui::LoadingWindow>(); };
        EXPECT_TRUE(RunUntil([&] { return ended() || loader->IsWaitingForAnswer(); }));
        return ended();
    }

    QTcpServer server;
    BundleLocation remoteBundle;
};

TEST_F(CourseLoadingJourney, ACourseOpensStepByStepAndLinksLeadThereAndBack)
{
    Start();
    Starter().OpenCourse(Sample::Engine);
    const auto* window = user().Find<ui::LoadingWindow>();
    EXPECT_TRUE(ArePreviewsHeld());
    // Each step as it was last shown, with " %" when it showed a percentage.
    QStringList steps;
    QObject::connect(window, &ui::LoadingWindow::Changed, window, [&] {
        const QString step = window->LoadingProcess();
        if (step.isEmpty())
            return;
        // A step that is reported again changes its old entry instead of adding one. The model
        // step may first be stored as its bare text and become the text with " %" once a
        // percentage shows, while hundreds of progress reports still leave a single entry.
        const auto shown = std::ranges::find_if(steps, [&](const QString& seen) { return seen.startsWith(step); });
        (shown == steps.end() ? steps.emplace_back() : *shown) = step + (window->IsPercentageEnabled() ? " %" : "");
    });
    WaitForCourse(Sample::Engine);

    EXPECT_EQ(steps, (QStringList{Text(TextId::LoadingLocation) + " %", Text(TextId::LoadingModel) + " %",
                                  Text(TextId::LoadingCourseTexts)}));
    EXPECT_EQ(SceneName(), "Objects");
    EXPECT_FALSE(ArePreviewsHeld());
    EXPECT_EQ(scene::GetActiveModeStarter::Find(Service<SceneManager>()), &Service<scene::ModeStarter>());
    // A date beginning with 0001 stands for a course that has never been opened. The cancel test
    // below relies on the same value in the opposite sense.
    EXPECT_FALSE(Service<content::BooksCacheManager>().GetLastOpenedDate(Sample::Engine).startsWith("0001"));
    EXPECT_FALSE(user().Sees("globalBack"));

    // Whoever guards the scene is asked first, on the way there and on the way back.
    int questions = 0;
    // The callback counts and gives no answer, so leaving stays on hold until ContinueLeaving is
    // called. The entry belongs to the course open at that moment, which is why guard has to be
    // called again after each change of scene.
    const auto guard = [&] { Service<core::PreSceneClose>().Enqueue(&Course(), [&] { ++questions; }); };
    guard();
    Starter().OpenCourse(Sample::Moon);
    ASSERT_TRUE(RunUntil([&] { return questions == 1; }));
    // A few more frames give the scene the chance to change without an answer, which it must not
    // do.
    Frames(3);
    EXPECT_EQ(Course().CourseData->id, Sample::Engine);
    Service<core::PreSceneClose>().ContinueLeaving();
    WaitForCourse(Sample::Moon);
    EXPECT_EQ(SceneName(), "Animations");

    guard();
    user().Click("globalBack");
    // The second question has been asked, but both courses are still listed: the way back takes
    // effect only after ContinueLeaving.
    EXPECT_EQ(std::pair(questions, Starter().OpenedCourses().size()), (std::pair<int, size_t>(2, 2)));
    Service<core::PreSceneClose>().ContinueLeaving();
    WaitForCourse(Sample::Engine);
    EXPECT_FALSE(user().Sees("globalBack"));

    user().Key(Qt::Key_Escape);
    WaitForScene("Main menu");
    EXPECT_TRUE(Starter().OpenedCourses().empty());
    EXPECT_TRUE(Service<World>().Roots().empty());
}

TEST_F(CourseLoadingJourney, EveryWayOutOfASlowLoadEndsQuietlyInTheMenu)
{
    Start();
    const QString question = Text(TextId::CancelLoadingQuestion);
    const std::function<void()> ways[] = {
        [&] {
            // Answering No has to leave the load running and able to ask again. If it ended the
            // load or used the question up, the second Escape would find nothing to show.
            user().Key(Qt::Key_Escape);
            user().Click(Text(TextId::No));
            user().WaitUntilGone(question);
            user().Key(Qt::Key_Escape);
            user().Find(question);
            Advance(0.5s);
            user().Screenshot("course-cancel-dialog");
            user().Click(Text(TextId::Yes));
        },
        [&] { user().Click(Text(TextId::Cancel)); },
        [&] {
            // Here nothing is clicked: the second Escape, pressed while the question is open, has
            // to lead to the menu just as Yes does.
            user().Key(Qt::Key_Escape);
            user().Key(Qt::Key_Escape);
        },
    };
    int menuLoads = 0;
    // The fixture's server serves as the context object because it stays alive through the scene
    // changes, so one connection counts the menu loads of all rounds.
    QObject::connect(&Service<SceneManager>(), &SceneManager::SceneLoaded, &server,
                     [&](const QString& name) { menuLoads += name == "Main menu" ? 1 : 0; });

    for (int taken = 0; const auto& leave : ways) {
        BeginSlowLoad();
        const QString tip = user().Find<ui::LoadingWindow>()->Tip();
        EXPECT_TRUE(!tip.isEmpty() && user().Sees(tip)) << "the overlay gives a tip";
        EXPECT_TRUE(ArePreviewsHeld());
        leave();
        WaitForScene("Main menu");
        // Leaves time for a late result of the abandoned load, which could otherwise bring up an
        // error or load the menu again after the checks.
        Advance(1s);
        // taken goes up here and is read by the next check, so the two have to stay in this order.
        // Both counts run on over the rounds: 1, 2, 3.
        EXPECT_EQ(menuLoads, ++taken);
        EXPECT_EQ(CountLogged("Course loading canceled"), taken);
        EXPECT_FALSE(user().Visible<ui::LoadingWindow>() || user().Sees(question)
                     || user().Sees(Text(TextId::SomethingWentWrong)));
        // The load's own question has to leave the queue with it, or the next attempt to close
        // something in the menu would run into it.
        EXPECT_FALSE(Service<core::PreSceneClose>().DoesHavePreCloseEvents());
        EXPECT_FALSE(ArePreviewsHeld());
    }
    EXPECT_TRUE(LoggedErrors().isEmpty()) << "a cancel is the user's choice: " << qPrintable(LoggedErrors().join('\n'));
}

TEST_F(CourseLoadingJourney, AnEscapeAtOnceAfterTheModeButtonAsksAsDuringTheLoad)
{
    Start();
    const QString question = Text(TextId::CancelLoadingQuestion);
    enum Way { Escape, EscapeHeld, CloseHeld };
    const auto leaveAtOnce = [&](const char* mode, Way way) {
        user().Click(Tile(user(), "Four-stroke engine"));
        user().Click(mode);
        if (way == Escape) {
            user().Key(Qt::Key_Escape);
        } else {
            // The key or button goes down while the load runs and comes up only after
            // ShowsTheCourse has taken the load to the point where it waits for an answer. A press
            // that is not yet let go must therefore be enough to hold the course back.
            const QPoint close = user().CentreOf(user().Find("globalClose"));
            way == EscapeHeld ? user().KeyDown(Qt::Key_Escape) : user().Press(close);
            EXPECT_FALSE(ShowsTheCourse()) << "the way out acts as it is let go: " << mode;
            EXPECT_TRUE(user().Visible<ui::LoadingWindow>());
            way == EscapeHeld ? user().KeyUp(Qt::Key_Escape) : user().Release(close);
        }
        user().Find(question);
        // The load is run on once more with the question open, to show that reaching its end
        // neither answers the question nor reveals the course.
        EXPECT_FALSE(ShowsTheCourse()) << mode;
        EXPECT_TRUE(user().Sees(question)) << mode;
        EXPECT_TRUE(user().Visible<ui::LoadingWindow>()) << "the course must not show behind the question: " << mode;
    };

    for (const auto& [mode, way] : {std::pair{"createSlides", EscapeHeld}, {"mode2", CloseHeld}}) {
        leaveAtOnce(mode, way);
        user().Click(Text(TextId::Yes));
        WaitForScene("Main menu");
        Advance(1s);
        EXPECT_EQ(SceneName(), "Main menu");
    }
    EXPECT_EQ(CountLogged("Course loading canceled"), 2);
    EXPECT_EQ(CountLogged("Unloading presentation..."), 0) << "the slides never started";
    EXPECT_TRUE(Service<content::BooksCacheManager>().GetLastOpenedDate(Sample::Engine).startsWith("0001"))
        << "a cancelled course was never opened";

    leaveAtOnce("mode1", Escape);
    // After No the held course has to appear by itself, and only now is its opening date written.
    user().Click(Text(TextId::No));
    WaitForCourse(Sample::Engine);
    Advance(1s);
    EXPECT_EQ(SceneName(), "Objects") << "the course stays, since the user chose so";
    EXPECT_FALSE(user().Sees(question));
    EXPECT_FALSE(Service<content::BooksCacheManager>().GetLastOpenedDate(Sample::Engine).startsWith("0001"));
}

TEST_F(CourseLoadingJourney, AQuestionAskedAsTheModeStartsKeepsTheCourseBack)
{
    Start();
    Starter().OpenCourse(Sample::Engine);
    user().Find<ui::LoadingWindow>();
    // Escape or the close button let go in the frame in which the features have started, the last moment to ask.
    QObject::connect(&Service<scene::ModeStarter>(), &scene::ModeStarter::ModeLoaded, &server,
                     [&] { Service<ui::GlobalButtons>().Close(); });
    user().Find(Text(TextId::CancelLoadingQuestion));
    EXPECT_FALSE(ShowsTheCourse());
    EXPECT_TRUE(user().Sees(Text(TextId::CancelLoadingQuestion))) << "the end of the load must not close it unanswered";
    EXPECT_TRUE(user().Visible<ui::LoadingWindow>());

    user().Click(Text(TextId::No));
    WaitForCourse(Sample::Engine);
    user().Key(Qt::Key_Escape);
    WaitForScene("Main menu");
    EXPECT_EQ(CountLogged("Course loading canceled"), 0) << "the course had loaded";
}

TEST_F(CourseLoadingJourney, ALoadThatEndsTakesOnlyItsOwnQuestionAway)
{
    Start();
    int asked = 0;
    // An entry queued during the load comes after the load's own, unless the load's question has been answered No:
    // then the load asks again at the next close, after that entry.
    for (const bool answeredNo : {false, true}) {
        Starter().OpenCourse(Sample::Water);
        user().Find<ui::LoadingWindow>();
        Service<core::PreSceneClose>().Enqueue(&server, [&] { ++asked; });
        if (answeredNo) {
            // Brings up the load's question without a key press. The No that follows puts the
            // load's new entry behind the one queued by the test.
            Service<core::PreSceneClose>().CallTopEvent();
            user().Click(Text(TextId::No));
        }
        WaitForCourse(Sample::Water);

        // The entry queued behind the load's is all that is left: it is asked, and the next close leaves.
        user().Key(Qt::Key_Escape);
        // The count runs on over both rounds. In each, the load removes its own entry when it ends
        // and Escape asks the remaining one: 1 after the first round, 2 after the second.
        EXPECT_EQ(asked, answeredNo ? 2 : 1);
        EXPECT_FALSE(Service<core::PreSceneClose>().DoesHavePreCloseEvents()) << answeredNo;
        EXPECT_FALSE(user().Sees(Text(TextId::CancelLoadingQuestion))) << answeredNo;
        user().Key(Qt::Key_Escape);
        WaitForScene("Main menu");
    }
}

TEST_F(CourseLoadingJourney, AModeWithoutItsDocumentFailsThroughTheErrorWindow)
{
    Start();
    for (const auto& [id, mode] : {std::pair{Sample::Moon, "1"}, {Sample::Moon, "3"}, {Sample::Water, "2"}}) {
        Starter().OpenCourse(id, mode);
        ExpectErrorInTheMenu();
        EXPECT_FALSE(ArePreviewsHeld());
    }
    // Two of the three rounds load Moon, which accounts for the 2.
    EXPECT_EQ(CountLogged("Something went wrong during loading of #108 course"), 2);
    EXPECT_TRUE(LoggedErrors().isEmpty()) << "the error window tells of it: " << qPrintable(LoggedErrors().join('\n'));

    // The two bad inputs are treated differently: a course without an id throws at once, while an
    // unknown id gives a warning and opens nothing.
    EXPECT_THROW(Starter().LoadCourse(std::make_shared<core::CourseData>()), Error);
    AllowWarning("Course with ID = no such course is not found!");
    Starter().OpenCourse("no such course");
    Frames(3);
    EXPECT_TRUE(Starter().OpenedCourses().empty());
}

TEST_F(CourseLoadingJourney, ADamagedBundleIsClearedBeforeTheRetryOnlyWhenItCanBeFetchedAgain)
{
    Start();
    const core::CoursePtr course = RemoteCourse();
    // Closed after the address has been built, so a fetch now fails at once instead of hanging.
    server.close();
    const BundleCache& cache = Service<BundleSystem>().Cache();
    cache.Add(remoteBundle, "a model");
    // Overwrites the file behind the cache's back: the bundle still counts as cached, but what is
    // read from it is unusable.
    WriteFile(cache.PathOf(remoteBundle), "damaged");
    scene::ModelLoader loader(Service<BundleSystem>(), Service<AssetLoader>());

    EXPECT_THROW(Await(loader.Load(course, {})), RemoteFetchError);
    EXPECT_TRUE(cache.Contains(remoteBundle));
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty()) << "the failure that is tried again is handled";

    // The mode and the availability flag both have to say online before the loader may drop a
    // cached bundle, because offline it could not get another.
    core::AppData::AutonomousMode.SetValue("0");
    core::AppData::IsInternetAvailable = true;
    Task<Node*> online = loader.Load(course, {});
    // Waits without Await, which would throw the failure that the next line wants to look at.
    ASSERT_TRUE(RunUntil([&] { return online.IsDone(); }));
    EXPECT_FALSE(Describe(online.Failure()).contains("damaged"));
    EXPECT_EQ(CountLogged("Clearing cached course - 900"), 1);
    // Each of the two loads is tried again once, which makes 2, but only the online one cleared
    // the cache first, hence the 1 above.
    EXPECT_EQ(CountLogged("Retrying loading course - 900"), 2);
}

TEST_F(CourseLoadingJourney, TheStatusCountsWhatIsMissingOnceAndOnlyOnline)
{
    Start();
    auto& status = Service<scene::ContentStatusService>();
    core::CourseData remote = *RemoteCourse();
    remote.modes = {"1"};
    const core::CoursePtr engine = Await(Service<content::ICourseListProvider>().GetCourses()).Find(Sample::Engine);

    Await(status.Init());
    EXPECT_TRUE(status.IsCourseUpdated(*engine));
    EXPECT_FALSE(status.IsCourseUpdated(remote));
    EXPECT_FALSE(status.IsCourseDownloaded({.id = "7"}));
    EXPECT_EQ(CountLogged("vq000000000007 has no resource locations"), 1);
    EXPECT_TRUE(status.CourseDownloadSize().isEmpty());

    core::AppData::AutonomousMode.SetValue("0");
    core::AppData::IsInternetAvailable = true;
    EXPECT_TRUE(status.IsCourseUpdated(*engine));
    EXPECT_FALSE(status.IsCourseUpdated(remote));
    Service<BundleSystem>().Cache().Add(remoteBundle, "a model");
    // Asking again must not add to the size. For a bundle of 7 bytes it stays at 5007, neither
    // doubled to 10014 nor lowered because the bundle has meanwhile entered the cache.
    EXPECT_FALSE(status.IsCourseUpdated(remote));
    EXPECT_EQ(status.CourseDownloadSize(), (QHash<QString, qint64>{{"900", remoteBundle.size + 5000}}));

    status.SetCourseIsLoaded("900");
    EXPECT_FALSE(status.IsCourseUpdated(remote));
    // SetCourseIsLoaded takes off the bundle's share alone: of 5007, 5000 would remain, and the
    // course still does not count as updated.
    EXPECT_EQ(status.CourseDownloadSize().value("900"), 5000);
    // What is still missing hangs on the mode. With an empty mode list the cached bundle is
    // enough.
    remote.modes.clear();
    EXPECT_TRUE(status.IsCourseDownloaded(remote));
}

} // namespace
} // namespace movra::test
