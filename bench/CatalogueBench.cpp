/*
 * Measures how the course catalogue and the download queue cope with thousands of courses. Both
 * tests write made-up course lists and libraries before they start the application, since the data
 * has to be there when it loads. They then drive the interface as a user would and time a change
 * together with the frame step after it. The reported figure is mostly the slowest step and not an
 * average, because a single long frame is what a user notices.
 */
#include "bench/Bench.h"
#include "catalog/downloads/CoursesDownloadQueue.h"
#include "catalog/menu/CourseSelectionController.h"
#include "platform/runtime/FrameLoop.h"
#include "tests/journeys/support/Catalogue.h"
#include "tests/journeys/support/OnlineJourney.h"
#include "ui/controls/InputField.h"

namespace movra::bench {
namespace {

using catalog::CourseSelectionController;
using CatalogueBench = test::Journey;
using DownloadBench = test::OnlineJourney;

/// Our own work for a change, and for the frame that follows it; drawing is not part of it.
double WithFrame(const std::function<void()>& change)
{
    // The step runs inside the timed call, so work that a change puts off until the next frame is
    // counted with it.
    return Milliseconds([&] {
        change();
        FrameLoop::Instance().Step(test::FRAME);
    });
}

TEST_F(CatalogueBench, FiveThousandCourses)
{
    // The brand offers two libraries, so they share the courses.
    test::WriteFile(DataPath("Data/Books/en.json"), test::MadeUpCourseList(5000));
    // Library 1 starts at course 0 and library 2 at course 2500, so together they cover the 5000
    // courses without overlap.
    for (const int library : {1, 2})
        test::WriteFile(DataPath(QString("Data/Libraries/%1/en.json").arg(library)),
                        test::MadeUpLibrary(library, 2500 * (library - 1), 2500));
    Start();
    test::Tile(user(), "Course 0");
    auto& controller = Service<CourseSelectionController>();
    Report("catalogue.5000.show", Milliseconds([&] { test::Await(controller.LoadLibrariesAndCourses(true)); }), "ms");

    auto* search = user().Find<ui::InputField>();
    double slowest = 0;
    // The text grows, shrinks and is cleared, so that both narrowing the list and filling it again
    // are timed. The final empty text brings back the whole list.
    for (const char* text : {"c", "course", "course 4", "course 49", "course 499", "course 4", "c", ""})
        slowest = std::max(slowest, WithFrame([&] { search->SetText(text); }));
    Report("catalogue.5000.keystroke", slowest, "ms");
    Report("catalogue.5000.sort",
           WithFrame([&] { controller.SortByParameter(CourseSelectionController::SortKey::Name, false); }), "ms");

    // Scrolls far enough for new tiles to be needed, with time for the list to settle after each
    // turn. The count that follows shows whether tiles left behind are let go.
    for (int turn = 0; turn < 40; ++turn) {
        user().Scroll(QPoint(800, 400), -5);
        test::Advance(0.2);
    }
    Report("catalogue.5000.tiles_alive_after_scrolling", double(test::TileNames(user()).size()), "tiles");
}

TEST_F(DownloadBench, TwoThousandCourses)
{
    server.Change("MovraBooks/Translated/AllCourses/en.json", test::MadeUpCourseList(2000));
    test::WriteFile(DataPath("Data/Books/en.json"), test::MadeUpCourseList(2000));
    test::WriteFile(DataPath("Data/Libraries/1/en.json"), test::MadeUpLibrary(1, 0, 2000));
    // 304 is HTTP's "Not Modified", an answer that brings no new content.
    server.Fault("Libraries", "status", 304);
    Start();
    user().Click("downloads");
    user().Find("check library 1");

    auto* button = qobject_cast<ui::Button*>(user().Find("downloadAll"));
    double longest = WithFrame([&] { button->Click(); });
    // Proves that the click really filled the queue; otherwise the frames below would time an idle
    // application. The bound lies below 2000 because a frame has already run by now.
    EXPECT_GT(Service<catalog::CoursesDownloadQueue>().PendingCourses().size(), 1900U);
    for (int frame = 0; frame < 120; ++frame) {
        // Pending events are handled outside the timed call, so the figure covers the frame step
        // alone.
        QCoreApplication::processEvents();
        longest = std::max(longest, WithFrame([] {}));
    }
    Report("downloads.all_2000.longest_frame", longest, "ms");
}

} // namespace
} // namespace movra::bench
