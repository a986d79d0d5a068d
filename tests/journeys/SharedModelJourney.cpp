#include "catalog/downloads/CoursesDownloadQueue.h"
#include "catalog/grid/CourseView.h"
#include "content/books/ICourseListProvider.h"
#include "platform/json/Json.h"
#include "platform/system/Files.h"
#include "scene/loading/ContentStatusService.h"
#include "tests/content/support/ContentTool.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "tests/journeys/support/Samples.h"

#include <QDirIterator>

namespace movra::test {
namespace {

using catalog::CourseCellView;
using catalog::DownloadQueueState;

/// The samples with a second course on the gearbox's model: the same model.glb, its own texts. Packed, the two model
/// bundles have one hash under two keys.
class SharedModelJourney : public OnlineJourney, public testing::WithParamInterface<bool>
{
protected:
    static inline const QString Parts = "110";
    static inline const QString PartsName = "Gearbox parts";

    SharedModelJourney()
    {
        const QDir samples(SamplePath());
        const QString folder = TempPath("shared-model");
        for (QDirIterator files(samples.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString file = files.next();
            WriteFile(CombinePath(folder, samples.relativeFilePath(file)), ReadFile(file));
        }
        WriteFile(folder + "/parts/model.glb", ReadFile(SamplePath("gearbox/model.glb")));
        Json course = ParseJson(ReadFile(SamplePath("gearbox/course.json")));
        course["tq_id"] = "110";
        course["name"] = PartsName.toStdString();
        WriteFile(folder + "/parts/course.json", WriteJson(course));
        Json content = ParseJson(ReadFile(SamplePath("content.json")));
        content["libraries"][0]["folders"][0]["folders"][1]["courses"].push_back("110");
        WriteFile(folder + "/content.json", WriteJson(content));

        RunContentTool({"pack", folder, TempPath("shared-package"), "--texts", "--store", server.PublicUrl()});
        QDir(server.BucketPath("BundlesAllCatalogs")).removeRecursively();
        const QDir bucket(TempPath("shared-package/bucket"));
        for (QDirIterator files(bucket.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString file = files.next();
            server.Put(bucket.relativeFilePath(file), ReadFile(file));
        }
        for (const QString& size : QDir(server.BucketPath("CoursesMOVRA_preview")).entryList(QDir::Dirs)) {
            const QString gearbox = server.BucketPath("CoursesMOVRA_preview/" + size + "/cp102.jpg");
            if (QFile::exists(gearbox))
                server.Put("CoursesMOVRA_preview/" + size + "/cp110.jpg", ReadFile(gearbox));
        }
    }

    static QString ModelKey(const QString& id) { return "vq" + core::UnitCode(id); }
    QString NameOf(const QString& id) const { return id == Parts ? PartsName : "Gearbox"; }

    bool IsOnDevice(const QString& id)
    {
        const auto course = Await(Service<content::ICourseListProvider>().GetCourseById(id));
        return Service<scene::ContentStatusService>().IsCourseDownloaded(*course);
    }
    qsizetype FetchesOf(const QString& id) { return server.Requests("/Bundles/" + ModelKey(id) + '_').size(); }

    void Download(const QString& id)
    {
        user().Click(user().Find("downloadCourse", Tile(user(), NameOf(id))));
        auto& queue = Service<catalog::CoursesDownloadQueue>();
        ASSERT_TRUE(
            RunUntil([&] { return queue.CurrentState() == DownloadQueueState::Finished && !queue.IsWindingDown(); }));
        EXPECT_FALSE(user().Sees("OK")) << "no message box";
        EXPECT_EQ(Tile(user(), NameOf(id))->GetDownloadState(), CourseCellView::NothingToDownload);
    }

    /// From its tile, as a user opens it, and back to the menu.
    void Open(const QString& id)
    {
        user().Click(Tile(user(), NameOf(id)));
        user().Click("mode1");
        WaitForCourse(id);
        EXPECT_NO_THROW(ModelNode("Housing")) << id.toStdString();
        user().Key(Qt::Key_Escape);
        WaitForScene("Main menu");
    }

    void OpenBothOffline()
    {
        Quit();
        server.Stop();
        Configure("config.autonomous", "1");
        Start();
        for (const QString& id : {Parts, Sample::Gearbox})
            Open(id);
    }

    /// In the order of the test's parameter: true puts the second course on the gearbox's model first.
    const QString first = GetParam() ? Parts : Sample::Gearbox;
    const QString second = GetParam() ? Sample::Gearbox : Parts;
};

/// Either course may be the first: the second is then copied from the cache, not fetched, and counts as on the device
/// only once it is there under its own key.
TEST_P(SharedModelJourney, BothCoursesDownloadAndOpenOnlineAndOffline)
{
    Start();
    Download(first);
    EXPECT_TRUE(IsOnDevice(first));
    EXPECT_FALSE(IsOnDevice(second));
    EXPECT_NE(Tile(user(), NameOf(second))->GetDownloadState(), CourseCellView::NothingToDownload);
    user().Click("filterDownloaded");
    EXPECT_EQ(TileNames(user()), QStringList{NameOf(first)});
    user().Click("filterDownloaded");

    Download(second);
    EXPECT_TRUE(IsOnDevice(second));
    EXPECT_EQ(FetchesOf(first), 1);
    EXPECT_EQ(FetchesOf(second), 0);
    for (const QString& id : {second, first})
        Open(id);

    // Without its own copy the second course is not on the device, however alike the first's is.
    QDir(DataPath("Bundles/" + ModelKey(second))).removeRecursively();
    Await(Service<scene::ContentStatusService>().Init());
    EXPECT_FALSE(IsOnDevice(second));
    Open(second);
    EXPECT_TRUE(IsOnDevice(second));
    EXPECT_EQ(FetchesOf(second), 0);
    OpenBothOffline();
}

/// Opened online without a download first, in both orders, and later offline.
TEST_P(SharedModelJourney, BothCoursesOpenOnlineWithoutADownload)
{
    Start();
    Open(first);
    Open(second);
    EXPECT_EQ(FetchesOf(first), 1);
    EXPECT_EQ(FetchesOf(second), 0);
    EXPECT_TRUE(IsOnDevice(first) && IsOnDevice(second));
    OpenBothOffline();
}

INSTANTIATE_TEST_SUITE_P(, SharedModelJourney, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "PartsFirst" : "GearboxFirst";
});

} // namespace
} // namespace movra::test
