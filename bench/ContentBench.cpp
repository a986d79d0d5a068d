/*
 * Measures the content layer at sizes far above the everyday: parsing a course list, building
 * library trees, downloading many small documents and one huge bundle, and loading thousands of
 * previews. Inputs are generated and placed on the test server or disk before the clock starts.
 * Where memory matters, a reading taken beforehand is subtracted, so the figure shows growth and
 * not the size of the process.
 */
#include "bench/Bench.h"
#include "content/libraries/LibraryTree.h"
#include "content/previews/PreviewLoadingQueue.h"
#include "content/records/CoursesList.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/runtime/SceneManager.h"
#include "tests/content/support/ContentTest.h"

namespace movra::bench {
namespace {

using namespace content;
using test::Await;
using ContentBench = test::ContentTest;

constexpr int COURSES = 5000;

LibraryItems LibraryOf(int items)
{
    // The two fixed entries are the root and the folder "1.1", under which the generated paths
    // hang.
    LibraryItems index{{{1, "Library", "library", "1"}, {2, "All", "folder", "1.1"}}};
    for (int item = 0; item < items; ++item) {
        const QString folder = QString("1.1.%1").arg(item / 20);
        if (item % 20 == 0)
            index.Items.push_back({item, "Folder", "folder", folder});
        else
            index.Items.push_back(
                {item, "Course", "file", folder + '.' + QString::number(item), QString::number(item)});
    }
    return index;
}

TEST_F(ContentBench, CourseList)
{
    Json courses = Json::array();
    for (int id = 0; id < COURSES; ++id) {
        courses.push_back({{"tq_id", id},
                           {"name", "Четырёхтактный двигатель"},
                           {"description", QString(400, u'ж')},
                           {"filter", {"Physics", "Engineering"}},
                           {"library", {"1"}},
                           {"location", "vl10"},
                           {"modes", {1, 2}},
                           {"study_frame_id", 0},
                           {"camera_limit", 0},
                           {"status", 1}});
    }
    const QByteArray text = WriteJson({{"Courses", courses}});
    Report("course_list_5000_parse",
           Milliseconds([&] { FromJson<CoursesList>(ParseJson(text)).CreateDictionaries(); }, 5), "ms");
}

TEST_F(ContentBench, Libraries)
{
    for (const int items : {2000, 20'000}) {
        const LibraryItems index = LibraryOf(items);
        // Result is taken within the loop, so the ten trees are built one after another and the
        // time is their sum.
        const auto buildTen = [&] {
            for (int library = 0; library < 10; ++library)
                ConvertLibHierarchy(index, false).Result();
        };
        Report(QString("ten_libraries_of_%1_build").arg(items), Milliseconds(buildTen, 3), "ms");
    }
}

TEST_F(ContentBench, ManyDocuments)
{
    constexpr int DOCUMENTS = 3000;
    for (int id = 0; id < DOCUMENTS; ++id)
        server.Put(QString("MovraBooks/%1.json").arg(id), "{}");

    // Collects the distinct modification times of the status file, one look after each download.
    // Its size is the number of writes noticed: several writes between two looks count once.
    QSet<QDateTime> versions;
    const auto downloadAll = [&] {
        for (int id = 0; id < DOCUMENTS; ++id) {
            const QString name = QString("%1.json").arg(id);
            Await(books.Download({name, test::TempPath("documents/" + name)}));
            versions.insert(QFileInfo(directoryPath.BooksCacheStatus()).lastModified());
        }
    };
    Report("documents_3000_download", Milliseconds(downloadAll) / 1000, "s");
    Report("documents_3000_status_writes", static_cast<double>(versions.size()), "writes");
}

TEST_F(ContentBench, LargeBundle)
{
    constexpr qint64 SIZE = 500'000'000;
    server.Put("large", "");
    // Stretches the empty file to its full size without holding 500 MB in this process, which
    // would spoil the memory figure. It must come before the hash below is taken.
    QFile::resize(server.BucketPath("large"), SIZE);
    const BundleLocation bundle{store.GetPreSignedUrl(server.PublicUrl("large"), 1),
                                "large_" + BundleHashOfFile(server.BucketPath("large")) + ".bundle", SIZE};
    test::WriteFile(test::TempPath("catalog.json"), Catalog{{{"large", {bundle}}}}.Write());
    BundleSystem bundles;
    Await(bundles.LoadCatalog(test::TempPath("catalog.json")));
    Await(store.CheckConnection());

    const double before = ResidentMiB();
    double most = before;
    // Runs on download progress and keeps the highest reading, since a peak in the middle would be
    // gone by the end.
    const auto watch = [&](qint64, qint64) { most = std::max(most, ResidentMiB()); };
    Report("bundle_500mb_download", Milliseconds([&] { Await(bundles.Download("large", watch), 600s); }) / 1000, "s");
    Report("bundle_500mb_memory_growth", most - before, "MiB");
}

TEST_F(ContentBench, Previews)
{
    Context process;
    SceneManager scenes(process);
    PreviewLoadingQueue queue(backEnd, directoryPath, store, scenes, system.device);
    const QString sample = test::TempPath("preview.jpg");
    // JPEG has no alpha channel, so the picture is converted to a format without one before it is
    // saved.
    queue.Placeholder().convertToFormat(QImage::Format_RGB32).save(sample);

    int loaded = 0;
    QObject::connect(&queue, &PreviewLoadingQueue::PreviewLoaded, [&] { ++loaded; });
    const double before = ResidentMiB();
    for (int id = 0; id < COURSES; ++id) {
        // All course numbers link to the one sample, which gives 5000 preview files for the space
        // of one.
        QFile::link(sample, directoryPath.Previews() + QString::number(id));
        queue.AddCourse(QString::number(id), id);
    }
    // The count grows through a signal, so the loop has to keep running until the last preview is
    // in. Reading memory earlier would miss part of the growth.
    ASSERT_TRUE(test::RunUntil([&] { return loaded == COURSES; }, 600s));
    Report("previews_5000_memory_growth", ResidentMiB() - before, "MiB");
}

} // namespace
} // namespace movra::bench
