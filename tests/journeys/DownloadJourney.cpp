#include "catalog/bulk/DownloadController.h"
#include "catalog/course/CourseWindow.h"
#include "catalog/downloads/CoursesDownloadQueue.h"
#include "catalog/grid/CourseView.h"
#include "content/books/ICourseListProvider.h"
#include "core/config/AppData.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/system/Files.h"
#include "scene/loading/ContentStatusService.h"
#include "scene/loading/ModelLoader.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Samples.h"
#include "ui/loading/LoadingWindow.h"
#include "ui/message/CustomWindow.h"
#include "ui/util/Extensions.h"

#include <QDirIterator>
#include <QQuickWindow>
#include <gmock/gmock.h>

namespace movra::test {
namespace {

using catalog::CourseCellView;
using catalog::DownloadQueueState;
using testing::ElementsAre;

class DownloadJourney : public OnlineJourney
{
protected:
    catalog::CoursesDownloadQueue& Queue() { return Service<catalog::CoursesDownloadQueue>(); }
    core::CoursePtr Course(const QString& id)
    {
        return Await(Service<content::ICourseListProvider>().GetCourseById(id));
    }
    bool IsOnDevice(const QString& id)
    {
        return Service<scene::ContentStatusService>().IsCourseDownloaded(*Course(id));
    }
    CourseCellView::DownloadState StateOf(const QString& name) { return Tile(user(), name)->GetDownloadState(); }
    void ClickDownload(const QString& name) { user().Click(user().Find("downloadCourse", Tile(user(), name))); }

    void WaitForQueue(DownloadQueueState state)
    {
        ASSERT_TRUE(RunUntil([&] { return Queue().CurrentState() == state && !Queue().IsWindingDown(); }));
    }

    /// Lets this much time pass on the wall clock, for a fault of the stand-in that lasts that long.
    static void Let(Duration time)
    {
        (void)RunUntil([] { return false; }, time);
    }

    /// "Download all" in the downloads window, with the store slowed down so that each course takes a while.
    void DownloadAllSlowly()
    {
        SlowDown();
        user().Click("downloads");
        user().Click("downloadAll");
        ASSERT_EQ(Queue().CurrentCoursesSet().size(), LISTED.size());
        user().Click("queueTab");
    }
    void SlowDown() { server.Fault(".bundle", "throttle", 1000000); }
    /// Waits until this many courses are left in the queue.
    void WaitForPending(qsizetype count)
    {
        ASSERT_TRUE(RunUntil([&] { return Queue().CurrentCoursesSet().size() == count; }));
    }

    /// Queues the gearbox and waits until its model is asked for.
    void DownloadGearbox()
    {
        ClickDownload("Gearbox");
        ASSERT_TRUE(RunUntil([&] { return !server.Requests("vq000000000102").empty(); }));
    }
    /// The queue ends with the gearbox on the device, and every failure on the way was handled.
    void ExpectTheGearboxAndNoError()
    {
        WaitForQueue(DownloadQueueState::Finished);
        EXPECT_TRUE(IsOnDevice(Sample::Gearbox));
        EXPECT_EQ(LoggedErrors(), QStringList());
    }

    /// The queue ends with no message to press, and every listed course but those given on the device.
    void ExpectEveryCourseBut(const QStringList& missing = {})
    {
        WaitForQueue(DownloadQueueState::Finished);
        if (missing.isEmpty())
            EXPECT_FALSE(user().Sees("OK"));
        for (const QString& id : LISTED)
            EXPECT_EQ(IsOnDevice(id), !missing.contains(id)) << id.toStdString();
    }

    inline static const QStringList LISTED = {Sample::Engine,        Sample::Gearbox, Sample::Microscope,
                                              Sample::Acrylonitrile, Sample::Water,   Sample::Eye,
                                              Sample::Motor,         Sample::Moon};

    /// Publishes catalogs that no longer know the key.
    void RemoveFromCatalogs(const QString& key)
    {
        QDirIterator files(server.BucketPath("BundlesAllCatalogs"), {"*.json"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            Json catalog = ParseJson(movra::ReadFile(path));
            catalog["keys"].erase(key.toStdString());
            server.Change(QDir(server.BucketPath()).relativeFilePath(path), WriteJson(catalog));
        }
    }

    /// Publishes a changed course list.
    void ChangeCourses(const std::function<void(Json&)>& change)
    {
        const QString key = "MovraBooks/Translated/AllCourses/en.json";
        Json list = ParseJson(movra::ReadFile(server.BucketPath(key)));
        change(list["Courses"]);
        server.Change(key, WriteJson(list));
    }
};

TEST_F(DownloadJourney, TilesAndTheWindowFollowTheQueueThroughPauseAndResume)
{
    Start();
    server.Fault(".bundle", "stall");
    for (const char* name : {"Water molecule", "Gearbox", "Human eye"})
        ClickDownload(name);
    EXPECT_EQ(StateOf("Water molecule"), CourseCellView::Downloading);
    EXPECT_EQ(StateOf("Gearbox"), CourseCellView::Queued);
    Advance(0.5);
    user().Screenshot("downloads-tiles");

    user().Click("downloads");
    EXPECT_TRUE(user().Sees("Water molecule", user().Find("currentDownload")));
    Advance(0.5);
    user().Screenshot("downloads-queue");
    user().Click("cancelDownload");
    user().Click("pauseDownloads");
    user().Find("Resume");
    EXPECT_EQ(Queue().CurrentCoursesSet(), (QSet{Sample::Water, Sample::Gearbox}));

    server.ClearFaults();
    user().Click("closeButton");
    user().WaitUntilGone("closeButton");
    user().Click("downloads");
    user().Click("Resume");
    WaitForQueue(DownloadQueueState::Finished);
    user().Find("Nothing is being downloaded");
    user().Click("closeButton");
    user().WaitUntilGone("closeButton");
    EXPECT_EQ(StateOf("Gearbox"), CourseCellView::NothingToDownload);
    EXPECT_EQ(StateOf("Human eye"), CourseCellView::Idle);

    // Offline, what was downloaded opens and the rest says why it cannot.
    Quit();
    server.Stop();
    Configure("config.autonomous", "1");
    Start();
    user().Click(Tile(user(), "Human eye"));
    user().Click("downloadInWindow");
    EXPECT_FALSE(user().Sees("mode1"));
    user().Click("OK");
    Advance(0.5);
    user().Screenshot("course-window-missing");
    user().Click(QPoint(8, 400));
    user().WaitUntilGone("downloadInWindow");
    user().Click("filterDownloaded");
    EXPECT_THAT(TileNames(user()), ElementsAre("Gearbox", "Water molecule"));
    user().Click(Tile(user(), "Gearbox"));
    user().Click("mode1");
    user().Find("courseTitle");
}

TEST_F(DownloadJourney, ATickedFolderIsDownloadedAndLeavesTheTree)
{
    Start();
    user().Click("downloads");
    user().Click("Natural science");
    user().Click("check Chemistry");
    user().Click("Chemistry");
    user().Click("Inorganic compounds");
    EXPECT_TRUE(user().Sees("check_box", user().Find("check Water molecule")));
    user().Screenshot("downloads-available");
    user().Click("downloadSelected");
    WaitForQueue(DownloadQueueState::Finished);
    EXPECT_TRUE(IsOnDevice(Sample::Water) && IsOnDevice(Sample::Acrylonitrile) && !IsOnDevice(Sample::Eye));

    user().Click("availableTab");
    user().WaitUntilGone("Chemistry");
    core::AppData::IsInternetAvailable = false;
    user().Click("downloadAll");
    EXPECT_EQ(user().FindAll("OK").size(), 1);
    user().Click("OK");
    user().WaitUntilGone("OK");

    core::AppData::IsInternetAvailable = true;
    user().Click("downloadAll");
    WaitForQueue(DownloadQueueState::Finished);
    user().Click("availableTab");
    user().Find("Every course is on this device");
}

TEST_F(DownloadJourney, TheQueueSurvivesFailuresStopsAndCoursesWithoutAModel)
{
    // Online, a course that the store does not have is given up, and the next one needs no Resume.
    Start();
    Tile(user(), "Gearbox");
    server.Fault("vq000000000102", "status", 404);
    ClickDownload("Gearbox");
    user().Find(R"(The course "Gearbox" could not be downloaded.)");
    EXPECT_TRUE(user().Sees("This course cannot be downloaded")) << "no connection error";
    EXPECT_EQ(user().FindAll("OK").size(), 1);
    Advance(0.5);
    user().Screenshot("downloads-failed");
    user().Click("OK");
    user().WaitUntilGone("OK");
    EXPECT_EQ(StateOf("Gearbox"), CourseCellView::Idle);
    ClickDownload("Water molecule");
    WaitForQueue(DownloadQueueState::Finished);
    EXPECT_TRUE(IsOnDevice(Sample::Water));
    EXPECT_FALSE(IsOnDevice(Sample::Gearbox));
    EXPECT_EQ(server.Requests("vq000000000102").size(), 1);

    // A pause pressed while a course fails holds the next one back until Resume.
    const QString texts = "GET /content/MovraBooks/Translated/ObjectsStructureCourses/103/";
    server.ClearFaults();
    server.Fault(texts, "stall");
    server.Fault(texts, "status", 404);
    ClickDownload("Light microscope");
    ClickDownload("Electric motor");
    ASSERT_TRUE(RunUntil([&] { return !server.Requests(texts).empty(); }));
    user().Click("downloads");
    user().Click("pauseDownloads");
    server.ClearFaults();
    user().Find(R"(The course "Light microscope" could not be downloaded.)");
    EXPECT_EQ(CountLogged("Downloading course - 107"), 0);
    user().Click("OK");
    user().WaitUntilGone("OK");
    WaitForQueue(DownloadQueueState::Paused);
    EXPECT_EQ(Queue().CurrentCoursesSet(), QSet{Sample::Motor});
    user().Click("Resume");
    WaitForQueue(DownloadQueueState::Finished);
    EXPECT_TRUE(IsOnDevice(Sample::Motor));
    user().Click("closeButton");
    user().WaitUntilGone("closeButton");

    // A broken transfer keeps the course, which waits for the connection as queued, with nothing to press.
    server.Fault("vq000000000102", "cut");
    server.Fault(".bundle", "stall");
    ClickDownload("Gearbox");
    EXPECT_EQ(StateOf("Gearbox"), CourseCellView::Downloading);
    ASSERT_TRUE(RunUntil([&] { return server.Requests("vq000000000102").size() == 2; }));
    core::AppData::IsInternetAvailable = false;
    server.ClearFaults();
    server.Fault(".bundle", "stall");
    ASSERT_TRUE(RunUntil([&] { return Queue().IsWaitingForConnection(); }));
    core::AppData::IsInternetAvailable = true;
    EXPECT_EQ(StateOf("Gearbox"), CourseCellView::Queued);
    EXPECT_FALSE(user().Sees("OK"));

    // A pause during the wait holds the course back at once, and past the longest wait no try has come.
    const int tries = CountLogged("Downloading course - " + Sample::Gearbox);
    Queue().Pause();
    ASSERT_TRUE(RunUntil([&] { return !Queue().IsWindingDown(); }, 1s));
    EXPECT_EQ(Queue().CurrentState(), DownloadQueueState::Paused);
    Advance(61s);
    EXPECT_EQ(CountLogged("Downloading course - " + Sample::Gearbox), tries);
    Queue().StopAll();
    WaitForQueue(DownloadQueueState::Finished);
    EXPECT_EQ(StateOf("Gearbox"), CourseCellView::Idle);

    // A course taken off its tile during the wait leaves the queue at once, and the next one goes on.
    server.ClearFaults();
    server.Fault("vq000000000102", "status", 503);
    ClickDownload("Gearbox");
    ClickDownload("Phases of the Moon");
    ASSERT_TRUE(RunUntil([&] { return Queue().IsWaitingForConnection(); }));
    ClickDownload("Gearbox");
    EXPECT_TRUE(RunUntil([] { return CountLogged("Downloading course - " + Sample::Moon) == 1; }, 1s));
    WaitForQueue(DownloadQueueState::Finished);
    EXPECT_EQ(StateOf("Gearbox"), CourseCellView::Idle);
    EXPECT_FALSE(user().Sees("OK"));

    // No catalog knows the model of this one.
    const auto modelless = std::make_shared<core::CourseData>(core::CourseData{.id = "777", .name = "Modelless"});
    QStringList events;
    const QObject listener;
    using catalog::CoursesDownloadQueue;
    QObject::connect(&Queue(), &CoursesDownloadQueue::CourseDownloaded, &listener,
                     [&](const QString& id) { events << "got " + id; });
    QObject::connect(&Queue(), &CoursesDownloadQueue::CourseDeletedFromQueue, &listener,
                     [&](const QString& id) { events << "dropped " + id; });
    Queue().AddCourse(Course(Sample::Eye));
    Queue().Pause();
    Queue().AddCourse(modelless);
    Queue().AddCourse(Course(Sample::Acrylonitrile));
    Queue().AddCourse(Course(Sample::Gearbox));
    server.ClearFaults();
    server.Fault("vq000000000104", "status", 403);
    Queue().Resume();
    WaitForQueue(DownloadQueueState::Finished);
    EXPECT_THAT(events, ElementsAre("got 106", "dropped 777", "dropped 104", "got 102"));
    EXPECT_EQ(StateOf("Acrylonitrile molecule"), CourseCellView::Idle);
    user().Find("Some courses were not downloaded");
    EXPECT_EQ(user().FindAll("OK").size(), 1);
    EXPECT_THAT(user().VisibleText().toStdString(),
                testing::AllOf(testing::HasSubstr("Acrylonitrile molecule"), testing::HasSubstr("Modelless")));
    EXPECT_EQ(LoggedErrors(), QStringList());
}

TEST_F(DownloadJourney, F5BringsTheServersChangesOnceAndTheWindowShowsProgress)
{
    Start();
    Tile(user(), "Gearbox");
    ChangeCourses([](Json& courses) {
        courses[1]["name"] = "<img src=x> box";
        courses[8]["status"] = 1;
    });
    server.ClearRequests();
    server.Fault("AllCourses", "stall");
    user().Key(Qt::Key_F5);
    user().Key(Qt::Key_F5);
    server.ClearFaults();
    Tile(user(), "Ball bearing");
    user().WaitUntilGone("Loading the libraries");
    EXPECT_TRUE(user().Sees("<img src=x> box"));
    EXPECT_EQ(server.Requests("AllCourses/en.json").size(), 1);
    EXPECT_TRUE(QFile::exists(DataPath("Data/Books/en.json.backup")));

    // A download that began before the user went offline.
    server.Fault(".bundle", "stall");
    Queue().AddCourse(Course(Sample::Water));
    core::AppData::AutonomousMode.SetValue("1");
    WriteFile(TempPath("View.qml"),
              "import Movra.Catalog\nimport Movra.Ui\nCourseView { id: view; x: 900; y: 900; button: plain; "
              "Button { id: plain; objectName: 'plainView'; text: view.label } }");
    QQuickItem* view = stage().Instantiate(TempPath("View.qml"), Service<Scene>());
    qobject_cast<catalog::CourseView*>(view)->UpdateData(Course(Sample::Water));
    user().Click("plainView");
    user().Find("0%");
    EXPECT_TRUE(user().Sees("0 MB / 0 MB"));
    core::AppData::AutonomousMode.SetValue("0");
    server.ClearFaults();
    user().Find("mode1");
    AwaitALaterEvent();
    EXPECT_FALSE(WriteJson(server.Events()).contains("105")) << "a click made offline is not sent once online";
}

TEST_F(DownloadJourney, ABadCatalogEntryCostsOnlyItsCourse)
{
    Start();
    ClickDownload("Water molecule");
    ClickDownload("Gearbox");
    WaitForQueue(DownloadQueueState::Finished);
    ASSERT_TRUE(IsOnDevice(Sample::Water) && IsOnDevice(Sample::Gearbox));
    Quit();

    // A newer catalog in which one bundle of the gearbox has no size.
    QDirIterator files(server.BucketPath("BundlesAllCatalogs"), {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    const QString path = files.next();
    Json catalog = ParseJson(movra::ReadFile(path));
    catalog["keys"]["vq000000000102"][0]["size"] = 0;
    const QString key = QDir(server.BucketPath()).relativeFilePath(path).replace("catalog_", "catalog_2.");
    server.Change(key, WriteJson(catalog));
    AllowWarning("key vq000000000102: bundle 0:");

    Start();
    Tile(user(), "Gearbox");
    EXPECT_TRUE(IsOnDevice(Sample::Water));
    EXPECT_EQ(StateOf("Water molecule"), CourseCellView::NothingToDownload);
    EXPECT_FALSE(IsOnDevice(Sample::Gearbox));
    ClickDownload("Gearbox");
    user().Find("This course cannot be downloaded");
    EXPECT_THAT(user().VisibleText().toStdString(),
                testing::HasSubstr("key vq000000000102: bundle 0: its \"size\" is not between 1 byte and 1 TiB"));
    Advance(0.5);
    user().Screenshot("download-left-out");
    user().Click("OK");
    user().WaitUntilGone("OK");
    WaitForQueue(DownloadQueueState::Finished);
    EXPECT_EQ(StateOf("Gearbox"), CourseCellView::Idle);
    EXPECT_FALSE(IsOnDevice(Sample::Gearbox));
    EXPECT_TRUE(IsOnDevice(Sample::Water));

    // Online its window offers the modes, as for any course; the one chosen says the same, and nothing is loaded.
    user().Click(Tile(user(), "Gearbox"));
    user().Click("mode1");
    user().Find("This course cannot be downloaded");
    EXPECT_THAT(user().VisibleText().toStdString(), testing::HasSubstr("key vq000000000102: bundle 0:"));
    Advance(0.5);
    user().Screenshot("course-window-left-out");
    user().Click("OK");
    user().WaitUntilGone("OK");
    EXPECT_TRUE(user().Sees("mode1"));
    EXPECT_EQ(LoggedErrors(), QStringList());
}

TEST_F(DownloadJourney, TheCatalogueAndItsWindowsCutNoTextInTheOtherLanguages)
{
    for (const QString language : {"ru", "kk", "ar"}) {
        const auto look = [&](const QString& screen) {
            Advance(0.5);
            user().Screenshot(screen + '-' + language);
            for (const QQuickItem* item : ui::Extensions::GetAllChildren(*stage().Window().contentItem())) {
                EXPECT_FALSE(item->isVisible() && item->property("truncated").toBool())
                    << item->property("text").toString().toStdString();
            }
        };
        Start(language);
        const CourseCellView* engine = Tile(user(), Course(Sample::Engine)->GetName());
        look("menu");
        user().Click(engine);
        user().Find("relatedStrip");
        look("course-window");
        user().Click("closeButton");
        user().WaitUntilGone("closeButton");
        user().Click("downloads");
        user().Find("check_box_outline_blank");
        look("downloads-available");
        user().Click("queueTab");
        look("downloads-queue");
    }
}

TEST_F(DownloadJourney, TheBulkRunFetchesEverythingAndEndsAtAFailure)
{
    Start();
    Tile(user(), "Gearbox");
    auto& bulk = Service<catalog::DownloadController>();
    const auto run = [&] {
        const QPointer window = ui::CreateLoadingWindow(Service<ui::WindowFactory>());
        bulk.UpdateAllModels(*window);
        ASSERT_TRUE(RunUntil([&] { return !window; }));
    };

    server.Fault("vq000000000104", "status", 500, 1);
    run();
    EXPECT_EQ(bulk.PercentageValue(), 37);

    server.Fault("cp108.jpg", "status", 404);
    run();
    EXPECT_EQ(bulk.PercentageValue(), 100);
    Await(Service<scene::ContentStatusService>().Init());
    EXPECT_TRUE(IsOnDevice(Sample::Moon));
    EXPECT_TRUE(QFile::exists(DataPath("Models/PopupPreviewImages/107")));
    EXPECT_TRUE(QDir(DataPath("Models/Units/000000000107/Operations")).exists());
}

TEST_F(DownloadJourney, AShortLossOfTheNetworkCostsNoCourse)
{
    Start();
    double progress = 0;
    const QObject listener;
    QObject::connect(&Queue(), &catalog::CoursesDownloadQueue::ProgressUpdated, &listener,
                     [&](double fraction) { progress = fraction; });
    DownloadAllSlowly();

    // Every request goes unanswered, the probe's too, while the third course's model is on its way.
    WaitForPending(LISTED.size() - 2);
    ASSERT_TRUE(RunUntil([&] { return progress > 0.1; }));
    server.Fault("", "outage");
    user().Find("waitingForConnection");
    Advance(0.5);
    user().Screenshot("downloads-waiting");
    EXPECT_TRUE(user().Sees(Course(LISTED[2])->GetName(), user().Find("currentDownload")));
    EXPECT_FALSE(Queue().IsDownloading(LISTED[2]));
    EXPECT_EQ(CountLogged("Cannot fetch vq" + LISTED[2].rightJustified(12, '0') + '_'), 1) << "cut under way";
    Let(3s);
    server.ClearFaults();
    SlowDown();

    // The same as a course moves on to its next file.
    WaitForPending(LISTED.size() - 4);
    server.Fault("", "outage");
    Let(3s);
    server.ClearFaults();
    SlowDown();

    // The services stop altogether for a moment, so that every connection is refused.
    WaitForPending(LISTED.size() - 6);
    server.Stop();
    Let(5s);
    server.Start();
    ExpectEveryCourseBut();
    EXPECT_GE(CountLogged("Connection refused"), 1);
    EXPECT_GE(CountLogged("Waiting for the connection"), 3);
    // Each failure was handled: a warning, never an error.
    EXPECT_EQ(LoggedErrors(), QStringList());
}

TEST_F(DownloadJourney, ALongerLossIsRiddenOutAndEndsWhenTheConnectionIsBack)
{
    Start();
    DownloadAllSlowly();
    WaitForPending(LISTED.size() - 1);
    server.Fault("", "outage");
    ASSERT_TRUE(RunUntil([] { return !core::AppData::IsInternetAvailable; }));
    // By the third wait the next try would be 16 s away.
    ASSERT_TRUE(RunUntil([] { return CountLogged("Waiting for the connection") >= 3; }));
    EXPECT_EQ(Queue().CurrentCoursesSet().size(), LISTED.size() - 1);
    server.ClearFaults();
    SlowDown();
    ASSERT_TRUE(RunUntil([] { return core::AppData::IsInternetAvailable; }));
    EXPECT_TRUE(RunUntil([&] { return !Queue().IsWaitingForConnection(); }, 1s));
    ExpectEveryCourseBut();
    EXPECT_EQ(LoggedErrors(), QStringList());
}

TEST_F(DownloadJourney, AConnectionBackWhileATryFailsStartsTheNextTryAtOnce)
{
    Start();
    server.Fault(".bundle", "throttle", 20000);
    DownloadGearbox();
    // The connectivity check misses one answer and then has the connection back, while the model is on its way.
    server.Fault("GET /ping", "delay", 11, 1);
    ASSERT_TRUE(RunUntil([] { return !core::AppData::IsInternetAvailable; }));
    ASSERT_TRUE(RunUntil([] { return core::AppData::IsInternetAvailable; }));
    server.Fault(".bundle", "outage");
    const double failed = FrameLoop::Instance().Time(Clock::Real);
    ASSERT_TRUE(RunUntil([&] { return server.Requests("vq000000000102").size() >= 2; }));
    EXPECT_LT(FrameLoop::Instance().Time(Clock::Real) - failed, 2) << "no wait, where the first would be 4 s";
    server.ClearFaults();
    ExpectTheGearboxAndNoError();
}

TEST_F(DownloadJourney, TheWaitsForTheConnectionGrowToAMinute)
{
    Start();
    server.Fault(".bundle", "stall");
    DownloadGearbox();
    // Every connection is refused, the connectivity check's too, so that no failure counts against the course.
    core::AppData::IsInternetAvailable = false;
    server.Stop();
    const auto tries = [] { return CountLogged("Downloading course - " + Sample::Gearbox); };
    for (const double wait : {4, 8, 16, 32, 60, 60}) {
        ASSERT_TRUE(RunUntil([&] { return Queue().IsWaitingForConnection(); })) << wait;
        const int before = tries();
        Advance(Duration(wait - 0.5));
        EXPECT_EQ(tries(), before) << "before the wait of " << wait << " s has passed";
        EXPECT_TRUE(RunUntil([&] { return tries() > before; }, 1s)) << "once the wait of " << wait << " s has passed";
    }
    server.Start();
    ExpectTheGearboxAndNoError();
}

TEST_F(DownloadJourney, TenSecondsOfServerErrorsCostNoCourse)
{
    Start();
    DownloadAllSlowly();
    WaitForPending(LISTED.size() - 2);
    server.Fault(".bundle", "status", 500);
    Let(10s);
    server.ClearFaults();
    ExpectEveryCourseBut();
    EXPECT_GE(CountLogged("answered 500"), 2);
    EXPECT_EQ(LoggedErrors(), QStringList());
}

TEST_F(DownloadJourney, CoursesTheStoreLacksAreNamedInOneMessageAndAPausedQueueWaitsForResume)
{
    Start();
    server.Fault(".bundle", "stall");
    ClickDownload("Water molecule");
    user().Click("downloads");
    user().Click("queueTab");
    user().Click("pauseDownloads");
    WaitForQueue(DownloadQueueState::Paused);
    user().Click("closeButton");
    user().WaitUntilGone("closeButton");
    ClickDownload("Gearbox");
    // A queue that went on would take a course up at its next frame: a second on the test clock is plenty.
    Advance(1s);
    EXPECT_EQ(Queue().CurrentState(), DownloadQueueState::Paused);
    EXPECT_EQ(StateOf("Gearbox"), CourseCellView::Queued);
    EXPECT_EQ(CountLogged("Downloading course - " + Sample::Gearbox), 0);

    server.ClearFaults();
    // Two that the store lacks, and one that it keeps refusing while the connection is fine.
    server.Fault("vq000000000104", "status", 404);
    server.Fault("vq000000000108", "status", 404);
    server.Fault("vq000000000101", "status", 503);
    user().Click("downloads");
    user().Click("availableTab");
    user().Click("downloadAll");
    user().Click("queueTab");
    // A course that the store turns away once after that waits no longer than the first did.
    server.Fault("GET /content/MovraBooks/Translated/ObjectsStructureCourses/106/", "status", 503, 1);
    user().Click("Resume");
    user().Find("Some courses were not downloaded");
    EXPECT_EQ(user().FindAll("OK").size(), 1);
    const QString text = user().VisibleText();
    for (const QString& id : {Sample::Acrylonitrile, Sample::Moon, Sample::Engine})
        EXPECT_TRUE(text.contains(Course(id)->GetName())) << text.toStdString();
    EXPECT_EQ(server.Requests("vq000000000101").size(), 3);
    EXPECT_EQ(server.Requests("vq000000000104").size(), 1);
    EXPECT_EQ(CountLogged("course #" + Sample::Eye + " is tried again within 4 s"), 1);
    Advance(0.5);
    user().Screenshot("downloads-given-up");
    user().Click("OK");
    user().WaitUntilGone("OK");
    ExpectEveryCourseBut({Sample::Acrylonitrile, Sample::Moon, Sample::Engine});
    EXPECT_EQ(LoggedErrors(), QStringList());
}

TEST_F(DownloadJourney, ACourseThatNoCatalogKnowsIsNamedAndNeverLooksDownloaded)
{
    // The catalogs have lost the light microscope's model.
    const QString model = "vq000000000103";
    RemoveFromCatalogs(model);
    Start();
    user().Click("downloads");
    user().Click("downloadAll");
    user().Find("This course cannot be downloaded");
    EXPECT_EQ(user().FindAll("OK").size(), 1);
    EXPECT_THAT(user().VisibleText().toStdString(),
                testing::AllOf(testing::HasSubstr("Light microscope"),
                               testing::HasSubstr("No catalog knows the key " + model.toStdString())));
    Advance(0.5);
    user().Screenshot("download-unknown-key");
    user().Click("OK");
    user().WaitUntilGone("OK");
    ExpectEveryCourseBut({Sample::Microscope});

    // The downloads window still offers it, and so does its tile; the others need nothing.
    user().Click("availableTab");
    for (const char* folder : {"Technology", "Instruments", "Optics"})
        user().Click(folder);
    user().Find("check Light microscope");
    user().Click("closeButton");
    user().WaitUntilGone("closeButton");
    for (const QString& id : LISTED) {
        const QString name = Course(id)->GetName();
        EXPECT_EQ(StateOf(name), id == Sample::Microscope ? CourseCellView::Idle : CourseCellView::NothingToDownload)
            << name.toStdString();
    }

    // Its window's modes say why, and "On this device" agrees with the tile.
    user().Click(Tile(user(), "Light microscope"));
    user().Click("mode1");
    user().Find("This course cannot be downloaded");
    user().Click("OK");
    user().WaitUntilGone("OK");
    user().Click("closeButton");
    user().WaitUntilGone("closeButton");
    user().Click("filterDownloaded");
    EXPECT_FALSE(TileNames(user()).contains("Light microscope"));
    EXPECT_EQ(TileNames(user()).size(), LISTED.size() - 1);

    // Nor is one whose location no catalog knows any longer, though its model and texts are here.
    Quit();
    RemoveFromCatalogs("space");
    Start();
    EXPECT_FALSE(IsOnDevice(Sample::Moon));
    EXPECT_EQ(StateOf("Phases of the Moon"), CourseCellView::Idle);
    ClickDownload("Phases of the Moon");
    user().Find("This course cannot be downloaded");
    EXPECT_THAT(user().VisibleText().toStdString(), testing::HasSubstr("No catalog knows the key space"));
    EXPECT_EQ(LoggedErrors(), QStringList());
}

TEST_F(DownloadJourney, CoursesThatNoCatalogKnowsAreGivenUpInOneRunAndNamedInOneMessage)
{
    // Refused as each starts, they end at once: the queue still makes one run of them and keeps the window drawing.
    for (const QString& id : LISTED)
        RemoveFromCatalogs(scene::ModelLoader::BundleKey(id));
    Start();
    user().Click("downloads");
    user().Click("downloadAll");
    user().Find("Some courses were not downloaded");
    EXPECT_EQ(user().FindAll("OK").size(), 1);
    const QString text = user().VisibleText();
    for (const QString& id : LISTED)
        EXPECT_TRUE(text.contains(Course(id)->GetName())) << text.toStdString();
    EXPECT_EQ(CountLogged("Starting download queue"), 1);
    Advance(0.5);
    user().Screenshot("downloads-unknown-keys");
    user().Click("OK");
    user().WaitUntilGone("OK");
    ExpectEveryCourseBut(LISTED);
    EXPECT_EQ(LoggedErrors(), QStringList());
}

TEST_F(DownloadJourney, WhatAKilledRunLeftOfADownloadIsGoneAfterTheNextStart)
{
    const QString leftover = DataPath("Bundles.incoming/Kq3vZ1");
    WriteFile(leftover + "/vq000000000102_" + QString(64, 'a') + ".bundle", QByteArray(580000, 'x'));
    Start();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    DownloadGearbox();
    ExpectTheGearboxAndNoError();
    EXPECT_TRUE(QDir(DataPath("Bundles.incoming")).isEmpty());
}

TEST_F(DownloadJourney, ACourseGivenUpAndQueuedAgainIsNotNamedOnceItCameAndTheBoxSaysWhatFailed)
{
    Start();
    // The acrylonitrile's model fails three times and then comes; the gearbox's never does. Both answer while the
    // connection is up.
    server.Fault(scene::ModelLoader::BundleKey(Sample::Acrylonitrile), "status", 500, 3);
    server.Fault(scene::ModelLoader::BundleKey(Sample::Gearbox), "status", 500);
    for (const char* name : {"Acrylonitrile molecule", "Four-stroke engine", "Phases of the Moon", "Gearbox"})
        ClickDownload(name);
    ASSERT_TRUE(RunUntil([&] { return StateOf("Acrylonitrile molecule") == CourseCellView::Idle; }, 60s));
    EXPECT_EQ(Queue().CurrentState(), DownloadQueueState::Running);
    ClickDownload("Acrylonitrile molecule");

    // Of the two given up, only the gearbox is missing when the run ends, and the store's own failure is named.
    const auto* box = user().Find<ui::CustomWindow>();
    EXPECT_EQ(box->Title(), "Course server error");
    EXPECT_EQ(box->Text(), "The course \"Gearbox\" could not be downloaded.");
    EXPECT_EQ(user().FindAll("OK").size(), 1);
    EXPECT_EQ(server.Requests(scene::ModelLoader::BundleKey(Sample::Gearbox)).size(), 3);
    Advance(0.5);
    user().Screenshot("download-store-failure");
    user().Click("OK");
    user().WaitUntilGone("OK");
    ExpectEveryCourseBut({Sample::Gearbox, Sample::Microscope, Sample::Water, Sample::Eye, Sample::Motor});

    // A store that closes without answering is the connection's failure, not its own.
    server.ClearFaults();
    server.Fault(scene::ModelLoader::BundleKey(Sample::Gearbox), "drop");
    ClickDownload("Gearbox");
    ASSERT_TRUE(RunUntil([&] { return user().Sees("OK"); }, 60s));
    EXPECT_EQ(user().Find<ui::CustomWindow>()->Title(), "Connection error");
    user().Click("OK");
    EXPECT_EQ(LoggedErrors(), QStringList());
}

TEST_F(DownloadJourney, ACourseWhoseTextsAreGoneNeedsItsDownloadHoweverTheStartGoes)
{
    Start();
    ClickDownload("Light microscope");
    WaitForQueue(DownloadQueueState::Finished);
    const QString texts = DataPath("Models/Units/103/Objects/en.json");
    ASSERT_TRUE(QFileInfo::exists(texts));

    // The loads of a start end in different orders: at once; the catalogs or the course list last; the connection
    // check after the menu has opened on the local copies; or no connection at all.
    struct Order
    {
        const char* slow;
        double seconds;
        bool isAutonomous;
    };
    for (const auto& [slow, seconds, isAutonomous] :
         {Order{"", 0, false}, Order{"catalog_", 1.5, false}, Order{"AllCourses", 1.5, false},
          Order{"check.txt", 6, false}, Order{"", 0, true}}) {
        SCOPED_TRACE(std::string(slow) + (isAutonomous ? " autonomous" : ""));
        Quit();
        QFile::remove(texts);
        server.ClearFaults();
        if (*slow)
            server.Fault(slow, "delay", seconds);
        Configure("config.autonomous", isAutonomous ? "1" : "0");
        Start();
        EXPECT_EQ(StateOf("Light microscope"), CourseCellView::Idle);
        EXPECT_FALSE(IsOnDevice(Sample::Microscope));
        if (std::string(slow) == "check.txt")
            EXPECT_EQ(CountLogged("First connection check is taking too long"), 1);
        if (isAutonomous) {
            user().Click(Tile(user(), "Light microscope"));
            user().Find("downloadInWindow");
            EXPECT_FALSE(user().Sees("mode1"));
            user().Click("closeButton");
            user().WaitUntilGone("closeButton");
        }
        user().Click("filterDownloaded");
        EXPECT_FALSE(TileNames(user()).contains("Light microscope"));
    }

    // Its download brings the texts back, and then the three agree that it is here.
    Quit();
    server.ClearFaults();
    Configure("config.autonomous", "0");
    Start();
    ClickDownload("Light microscope");
    WaitForQueue(DownloadQueueState::Finished);
    EXPECT_TRUE(QFileInfo::exists(texts));
    EXPECT_EQ(StateOf("Light microscope"), CourseCellView::NothingToDownload);
    user().Click("filterDownloaded");
    EXPECT_TRUE(TileNames(user()).contains("Light microscope"));
    EXPECT_EQ(LoggedErrors(), QStringList());
}

} // namespace
} // namespace movra::test
