/*
 * Checks in which order the preview queue shows placeholders and pictures, and when it uses
 * memory, disk or server. The fixture writes each PreviewLoaded signal into shown, and Ask queues
 * courses, waits for the queue to finish and returns that record as one string. AddCourse can
 * signal before it returns, so shown may already hold entries before the event loop runs.
 */
#include "content/previews/PreviewLoadingQueue.h"
#include "platform/runtime/SceneManager.h"
#include "tests/content/support/ContentTest.h"

#include <QBuffer>

namespace movra::test {
namespace {

using namespace content;
using testing::ElementsAre;

struct PreviewQueueTest : ContentTest
{
    PreviewQueueTest()
    {
        QObject::connect(&queue, &PreviewLoadingQueue::PreviewLoaded, [this](const QString& id, const QImage& picture) {
            EXPECT_FALSE(picture.isNull());
            shown.append(picture == queue.Placeholder() ? id + "?" : id);
        });
    }

    static QByteArray Jpeg()
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer bytes;
        picture.save(&bytes, "JPEG");
        return bytes.data();
    }

    /// What is shown when these courses are asked for in turn, each more urgently than the one before; "?" marks the
    /// placeholder.
    QString Ask(const QStringList& ids)
    {
        // The finished runs are counted before anything is queued, so the wait below ends with
        // this run and not with an earlier one.
        const int runs = CountLogged("Preview queue finished");
        for (int priority = 100; const QString& id : ids)
            queue.AddCourse(id, --priority);
        EXPECT_TRUE(RunUntil([&] { return CountLogged("Preview queue finished") > runs; }));
        return std::exchange(shown, {}).join(' ');
    }

    // The size is written with the Cyrillic letter U+0445, not a Latin x. The key must match it
    // exactly.
    const QString small = "CoursesMOVRA_preview/332\u0445224/cp";
    Context process;
    SceneManager scenes{process};
    PreviewLoadingQueue queue{backEnd, directoryPath, store, scenes, system.device};
    QStringList shown;
};

TEST_F(PreviewQueueTest, PlaceholdersTurnIntoPicturesByPriority)
{
    server.Put(small + "1.jpg", Jpeg());
    server.Put(small + "42.jpg", Jpeg());
    server.Put("CoursesMOVRA_preview/1352x546/cp0042.jpg", Jpeg());
    WriteFile(directoryPath.Previews() + "3", Jpeg());
    // Course 1 is taken up at once. Of the rest the lowest number goes first: 3, asked for again
    // at 95, then 4 at 96, which has no picture, then 0042 at 97. Course 3 is on disk and needs no
    // placeholder.
    EXPECT_EQ(Ask({"1", "3", "0042", "4", "3"}), "1? 0042? 4? 1 3 0042");
    EXPECT_EQ(CountLogged("Preview for 4 not found!"), 1);
    Await(queue.DownloadCourseWindowPreview("0042"));
    EXPECT_TRUE(QFile::exists(directoryPath.PopupPreviews() + "0042"));

    server.ClearRequests();
    core::AppData::AutonomousMode.SetValue("1");
    EXPECT_EQ(Ask({"1", "5"}), "1 5?");
    core::AppData::AutonomousMode.SetValue("0");
    queue.AddCourseLowPriority("4");
    queue.AddCourseLowPriority("../user.cfg");
    Await(queue.DownloadCourseWindowPreview("../user.cfg"));
    EXPECT_THAT(shown, ElementsAre("4?", "../user.cfg?"));
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(PreviewQueueTest, AnUnreadablePictureIsFetchedOnceMore)
{
    WriteFile(directoryPath.Previews() + "1", "damaged");
    server.Put(small + "1.jpg", Jpeg());
    server.Put(small + "2.jpg", "no picture");
    EXPECT_EQ(Ask({"1"}), "1? 1");
    // The server's answer is unreadable both times, so the queue gives up after the second request
    // and the placeholder stays.
    EXPECT_EQ(Ask({"2"}), "2? 2? 2?");
    EXPECT_EQ(server.Requests("cp2.jpg").size(), 2);
}

TEST_F(PreviewQueueTest, PausesAndGivesMemoryBack)
{
    QStringList ids;
    for (int id = 1; id <= 25; ++id) {
        ids.append(QString::number(id));
        WriteFile(directoryPath.Previews() + ids.last(), Jpeg());
    }
    queue.AddCourse("1", 0);
    queue.AddCourse("2", 0);
    queue.Pause();
    // Course 1 was already being loaded and still finishes. Course 3, asked for during the pause,
    // appears neither here nor after Resume.
    EXPECT_EQ(Ask({"3"}), "1");
    queue.Resume();
    EXPECT_EQ(Ask({}), "2");
    Ask(ids);

    const auto isHeld = [&](const QString& id) {
        shown.clear();
        queue.AddCourse(id, 0);
        // The event loop does not run between the call and this check, and all files exist, so a
        // signal by now means that the picture came from memory.
        return !shown.isEmpty();
    };
    scenes.SetActive(scenes.AddScene("Main menu"));
    emit system.device.LowMemory();
    // Of the 25 pictures in memory 20 are kept while the main menu is active. In another scene all
    // are released.
    EXPECT_EQ(std::ranges::count_if(ids, isHeld), 20);
    scenes.SetActive(scenes.AddScene("Objects"));
    emit system.device.LowMemory();
    EXPECT_EQ(std::ranges::count_if(ids, isHeld), 0);
}

} // namespace
} // namespace movra::test
