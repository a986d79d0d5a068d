#include "bench/Bench.h"
#include "content/books/ICourseListProvider.h"
#include "core/scenes/SceneLoader.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/runtime/FrameLoop.h"
#include "scene/loading/CameraLoader.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "scene/loading/ModelLoader.h"
#include "scene/parts/SelectionController.h"
#include "tests/journeys/support/CourseJourney.h"
#include "tests/journeys/support/Samples.h"
#include "tests/platform/support/GltfBuilder.h"
#include "ui/loading/LoadingWindow.h"

#include <QDirIterator>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <malloc.h>

namespace movra::bench {
namespace {

using namespace movra::test;

const QString LARGE_COURSE = "900";

/// A disc of 205 triangles that faces the start view.
std::vector<float> Disc()
{
    constexpr int TRIANGLES = 205;
    std::vector<float> corners;
    for (int i = 0; i < TRIANGLES; ++i) {
        const glm::vec3 from(AngleAxis(360.0 * i / TRIANGLES, AxisForward) * AxisRight * 0.6);
        const glm::vec3 to(AngleAxis(360.0 * (i + 1) / TRIANGLES, AxisForward) * AxisRight * 0.6);
        corners.insert(corners.end(), {0, 0, 0, from.x, from.y, 0, to.x, to.y, 0});
    }
    return corners;
}

/// 5,000 nodes with 1,000,000 triangles and no shared mesh. The parts are 100 groups of 45 and 400 single nodes.
QByteArray LargeModel()
{
    GltfBuilder file;
    Json nodes;
    Json roots;
    for (int i = 0; i < 4900; ++i) {
        file.document["meshes"][i]["primitives"][0]["attributes"]["POSITION"] = file.AddAccessor(Disc(), 3);
        nodes[i] = {{"name", "n" + std::to_string(i)}, {"mesh", i}, {"translation", {i % 70, i / 70, 0}}};
    }
    for (int group = 0; group < 100; ++group) {
        nodes[4900 + group]["name"] = "n" + std::to_string(4900 + group);
        for (int child = 0; child < 45; ++child)
            nodes[4900 + group]["children"].push_back(group * 45 + child);
    }
    for (int i = 4500; i < 5000; ++i)
        roots.push_back(i);
    file.document["nodes"] = nodes;
    file.document["scenes"][0]["nodes"] = roots;
    return file.Bytes();
}

class CourseBench : public CourseJourney
{
protected:
    core::CoursePtr InstallLargeCourse()
    {
        const QByteArray model = LargeModel();
        const BundleLocation bundle = BundleLocation::For("large", model, TempPath() + '/');
        WriteFile(bundle.address, model);
        WriteFile(TempPath("catalog.json"), Catalog{{{scene::ModelLoader::BundleKey(LARGE_COURSE), {bundle}}}}.Write());
        Await(Service<BundleSystem>().LoadCatalog(TempPath("catalog.json")));

        Json structure;
        for (int i = 4500; i < 5000; ++i)
            structure["ObjectsStructure"].push_back({{"name", "Part " + std::to_string(i)},
                                                     {"description", "A part of the large model."},
                                                     {"collider", "n" + std::to_string(i)}});
        // It goes wherever the documents of a sample with one mode lie.
        for (QDirIterator files(DataPath(), {"*.json"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            if (QString path = files.next().mid(DataPath().size());
                path.contains(Sample::Microscope) && !path.contains("Additional"))
                WriteFile(DataPath() + path.replace(Sample::Microscope, LARGE_COURSE),
                          QByteArray::fromStdString(structure.dump()));
        }
        return std::make_shared<core::CourseData>(core::CourseData{.id = LARGE_COURSE, .modes = {"1"}});
    }

    /// Opens the course on the running frame loop, up to the first picture without the loading window.
    void ReportOpening(const QString& name, const core::CoursePtr& course)
    {
        QElapsedTimer sinceFrame;
        qint64 longestFrame = 0;
        double firstPicture = 0;
        const QObject listener;
        const auto watch = QObject::connect(&FrameLoop::Instance(), &FrameLoop::FrameEnded, &listener,
                                            [&] { longestFrame = std::max(longestFrame, sinceFrame.restart()); });
        const auto open = [&] {
            sinceFrame.start();
            Service<scene::CourseLoadingStarter>().LoadCourse(course, "1");
            QSignalSpy frames(&FrameLoop::Instance(), &FrameLoop::FrameEnded);
            while (!scene::CameraLoader::CurrentCameraManager() || user().Visible<ui::LoadingWindow>())
                ASSERT_TRUE(frames.wait(60'000) && frames.size() < 5000);
            QObject::disconnect(watch);
            // The next swap could still be of a picture begun behind the loading window.
            firstPicture = Milliseconds([this] { stage().Grab(); });
        };
        FrameLoop::Instance().Start();
        Report(name + ".open", Milliseconds(open), "ms");
        FrameLoop::Instance().Stop();
        Report(name + ".longest_frame", static_cast<double>(longestFrame), "ms");
        Report(name + ".first_picture", firstPicture, "ms");
    }
};

TEST_F(CourseBench, Engine)
{
    Start();
    const auto engine = Await(Service<content::ICourseListProvider>().GetCourses()).Find(Sample::Engine);
    ReportOpening("course.engine", engine);
    // The target, measured on the same display and shader cache, right after the opening.
    Report("course.engine.viewer_process", RunViewerOnEngine().milliseconds, "ms");

    // The menu lets go of the course's 3D view, so the next opening makes it anew.
    Await(Service<core::SceneLoader>().LoadMainMenu());
    stage().Grab();
    ReportOpening("course.engine_again", engine);
}

TEST_F(CourseBench, LargeModel)
{
    Start();
    ReportOpening("course.large", InstallLargeCourse());

    // The whole frame in which the button comes up, with ray, outline, description and list.
    const QSignalSpy selected(&Service<scene::SelectionController>(), &scene::SelectionController::SelectableClicked);
    double total = 0;
    constexpr int CLICKS = 10;
    for (int click = 0; click < CLICKS; ++click) {
        const QPoint pixel = PixelOn(QString("n%1").arg(4650 + 2 * click));
        user().Press(pixel);
        QTest::mouseRelease(&stage().Window(), Qt::LeftButton, {}, pixel);
        total += Milliseconds([] { FrameLoop::Instance().Step(FRAME); });
    }
    ASSERT_EQ(selected.size(), CLICKS);
    Report("course.large.click", total / CLICKS, "ms");
}

TEST_F(CourseBench, OpeningAndClosing)
{
    // glibc raises its thresholds after a large block is freed, and then keeps up to 64 MiB free at the top of each
    // thread's heap, which malloc_trim does not reach; that came and went by 20 MiB from one reading to the next.
    // Fixed thresholds leave what is held.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);

    const auto memoryAfter = [this](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            OpenCourse(Sample::Engine);
            stage().Grab();
            Await(Service<core::SceneLoader>().LoadMainMenu());
            // What the course's view held goes with the next picture.
            stage().Grab();
        }
        return ResidentMiB();
    };
    const double warm = memoryAfter(10);
    Report("course.memory", warm, "MiB");
    const double afterSixty = memoryAfter(50);
    Report("course.memory_growth_in_50_openings", afterSixty - warm, "MiB");

    // What a view of Qt Quick 3D keeps grows with every new buffer address that it draws with (see WorldView::Release);
    // this figure would show it once the allocator mostly hands out addresses that the view has seen.
    const double afterHundred = memoryAfter(40);
    Report("course.memory_growth_in_50_openings_after_100", memoryAfter(50) - afterHundred, "MiB");
}

} // namespace
} // namespace movra::bench
