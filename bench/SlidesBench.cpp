/*
 * Times the slide editor on a large model: switching, saving and loading long presentations,
 * orbiting beside a full strip, scanning a folder of new files, and drawing with the brush. The
 * fixture loads the course first, then creates a presentation and hands that same one to the
 * editor and the player. Each test fills it with as many slides as it needs before any timing
 * starts.
 */
#include "bench/Bench.h"
#include "core/files/FileHandler.h"
#include "slides/drawing/BrushController.h"
#include "slides/editor/SlidesEditor.h"
#include "slides/editor/SlidesPlayer.h"
#include "slides/files/SlidesFilesRegistry.h"
#include "slides/files/SlidesLoader.h"
#include "slides/model/PresentationFile.h"
#include "slides/strip/SlidesListView.h"
#include "tests/study/support/StudyTest.h"

#include <QFileInfo>

namespace movra::slides {
namespace {

using namespace test;
using bench::Milliseconds;
using bench::Report;

/// A model of 2,000 nodes with its editor and player, in a window that draws nothing.
class SlidesBench : public StudyTest
{
protected:
    SlidesBench()
    {
        Node* part = AddPart("Part", Vec3(0));
        for (int index = 0; index < 2000; ++index)
            nodes.push_back(part->CreateChild(QString("Node %1").arg(index)));
        LoadCourse();
        loader.CreateNewPresentation("1");
        presentation = loader.LoadedPresentation();
        editor.Init(*course, presentation);
        player.Init(*course, presentation);
    }

    ~SlidesBench() override
    {
        // The editor and the player hold on to the course and the presentation, so they are wound
        // up here while both still exist.
        editor.Dispose();
        player.Dispose();
    }

    void AddSlidesUpTo(int count)
    {
        // Slides that are already there count towards the total. The seed starts at the slide
        // count, so the same node gets another pose on each slide: its first step gives 1.731 for
        // the second slide and 2.731 for the third.
        while (presentation->GetSlideCount() < count) {
            for (double seed = presentation->GetSlideCount(); Node * node : nodes) {
                seed += 0.731;
                node->SetLocalPosition({std::sin(seed), std::cos(3 * seed), seed / 999});
                node->SetLocalRotation(FromEuler({seed, 7 * seed, 13 * seed}));
            }
            presentation->AddSlide();
        }
    }

    std::vector<Node*> nodes;
    // The loader is built from the registry and so has to be declared after it.
    SlidesFilesRegistry registry{directoryPath};
    SlidesLoader loader{registry};
    PresentationPtr presentation;
    SlidesEditor editor{manualAssembly, autoAssembler};
    SlidesPlayer player{autoAssembler};
};

TEST_F(SlidesBench, FiftySlides)
{
    AddSlidesUpTo(50);
    Report("slides.switch_start", Milliseconds([&] { presentation->SwitchToNextSlide(); }, 9), "ms");
    Report("slides.switch_frame", Milliseconds([] { Frames(); }, 21), "ms");

    const QString path = directoryPath.SlidesFolder() + "/long.mvr";
    Report("slides.save_50x2000", Milliseconds([&] { loader.SavePresentationToFile(path); }), "ms");
    Report("slides.file_50x2000", QFileInfo(path).size() / 1048576.0, "MiB");
    Report("slides.load_50x2000", Milliseconds([&] { loader.LoadPresentationFile(path); }), "ms");
}

TEST_F(SlidesBench, OrbitingWithTwoHundredSlides)
{
    AddSlidesUpTo(200);
    Context services;
    services.BindInstance(starter);
    services.BindInstance(loader);
    services.BindInstance(editor);
    const std::unique_ptr<SlidesListView> strip(
        static_cast<SlidesListView*>(stage.Instantiate("slides/strip/SlideStrip.qml", stage.SceneLayer(), services)));
    Report("slides.fill_strip_200", Milliseconds([&] { emit starter.ModeLoaded(course); }), "ms");

    // These are taken before orbiting, so the comparisons below fail if a camera move replaces a
    // strip item or a slide.
    const auto items = strip->Items();
    const auto slides = presentation->ReadAllSlides();
    Report("slides.orbit_step_200", Milliseconds([&] { emit handler->CameraManuallyMoved(); }, 101), "ms");
    EXPECT_EQ(strip->Items(), items);
    EXPECT_EQ(presentation->ReadAllSlides(), slides);
}

TEST_F(SlidesBench, AStartWithFiveHundredNewFiles)
{
    for (int index = 0; index < 500; ++index)
        core::FileHandler::WriteBytesFile(QString("%1/%2.mvr").arg(directoryPath.SlidesFolder()).arg(index),
                                          WritePresentation(PresentationData(index, {std::make_shared<Slide>()})));
    Task<> start;
    // The figure is the longest single stall, whether it comes from the first call or from a later
    // frame. The metadata file must not exist while the task still runs.
    double longest = Milliseconds([&] { start = registry.Initialize(); });
    while (start.IsRunning()) {
        EXPECT_FALSE(QFile::exists(directoryPath.SlidesMetadata()));
        longest = std::max(longest, Milliseconds([] { Frames(); }));
    }
    EXPECT_EQ(registry.GetCourseIdsWithLocalPresentations().size(), 500);
    Report("slides.scan_500_longest_frame", longest, "ms");
}

TEST_F(SlidesBench, ABrushSegmentOnALargeScreen)
{
    QImage screen(3840, 2160, QImage::Format_RGB32);
    screen.fill(Qt::white);
    BrushController brush;
    brush.InitializeDrawCanvas(screen);
    brush.SetBrushSize(48);
    QPointF point(100, 100);
    // The exchange returns the old point and leaves the new one 30 pixels right and 15 down, and
    // the eraser goes on from where the pen stopped. Even 102 steps from (100, 100) end at (3160,
    // 1630), still inside the image.
    const auto segment = [&] { brush.ApplyCurrentBrush(point, std::exchange(point, point + QPointF(30, 15))); };
    Report("slides.pen_segment_4k", Milliseconds(segment, 51), "ms");
    brush.SetBrushType(EBrushType::Eraser);
    Report("slides.eraser_segment_4k", Milliseconds(segment, 51), "ms");
}

} // namespace
} // namespace movra::slides
