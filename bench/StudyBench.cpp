/*
 * Times the study mode on a model of 500 parts: annotations during an orbit, taking the model
 * apart, bond strokes between moving atoms, and jumps along a timeline. The fixture adds the parts
 * before any course is loaded, and each test adds its own services, bonds or curves before it
 * calls LoadCourse. Most figures come from stepping the frame loop by hand, so a measured frame
 * runs when the test asks for it and not on a timer.
 */
#include "bench/Bench.h"
#include "content/books/ICourseListProvider.h"
#include "core/scenes/PreSceneClose.h"
#include "core/scenes/SceneLoader.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/timeline/TimelinePlayer.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "scene/timeline/TimelineController.h"
#include "study/annotations/AnnotationController.h"
#include "study/bonds/MolecularLinksLoader.h"
#include "study/packing/PackingService.h"
#include "tests/study/support/StudyTest.h"

namespace movra::study {
namespace {

using namespace test;

constexpr int PARTS = 500;

/// A ball of 2,000 triangles.
MeshPtr Ball()
{
    constexpr uint32_t RINGS = 25;
    constexpr uint32_t SEGMENTS = 40;
    MeshData data;
    // Both loops include their last value, so each ring has 41 vertices, the last in the same
    // place as the first. That makes 26 * 41 = 1,066 vertices.
    for (uint32_t ring = 0; ring <= RINGS; ++ring) {
        for (uint32_t segment = 0; segment <= SEGMENTS; ++segment)
            data.positions.emplace_back(FromEuler({180.0 * ring / RINGS, 360.0 * segment / SEGMENTS, 0})
                                        * Vec3(0, 0.12, 0));
    }
    for (uint32_t quad = 0; quad < RINGS * SEGMENTS; ++quad) {
        // The division skips the doubled vertex at the end of each ring. Quad 39 starts at vertex
        // 39, but quad 40, the first of the next ring, starts at 41.
        const uint32_t top = quad + quad / SEGMENTS;
        const uint32_t below = top + SEGMENTS + 1;
        data.indices.insert(data.indices.end(), {top, below, top + 1, top + 1, below, below + 1});
    }
    return Mesh::Create(std::move(data));
}

// Answers every request with an empty result, which gives the services of the annotation test a
// provider to be built with.
struct NoCourses : content::ICourseListProvider
{
    Task<content::CourseTable> GetCourses() override { co_return {}; }
    Task<core::CoursePtr> GetCourseById(QString) override { co_return {}; }
    Task<> UpdateCourses() override { co_return; }
    bool DoesCourseListExistsLocally(const QString&) override { return false; }
    void ClearLocalCachedCoursesList() override {}
};

/// A model of 500 parts and a million triangles, in a window that draws nothing.
class StudyBench : public StudyTest
{
protected:
    StudyBench()
    {
        for (int index = 0; index < PARTS; ++index) {
            // The parts fill a grid of 10 by 5 by 10 about the origin, 0.3 apart. Part 237 has the
            // steps 7, 3 and 4 and lands at (0.75, 0.3, -0.15).
            parts.push_back(AddPart(QString("Part %1").arg(index),
                                    Vec3(index % 10 - 4.5, index / 10 % 5 - 2, index / 50 - 4.5) * 0.3));
            // Each call makes a mesh of its own, so the parts share none.
            parts.back()->GetComponent<MeshFilter>()->SetMesh(Ball());
        }
    }

    static double FrameMilliseconds(int frames)
    {
        return bench::Milliseconds([] { FrameLoop::Instance().Step(FRAME); }, frames);
    }

    std::vector<Node*> parts;
};

TEST_F(StudyBench, Annotations)
{
    services.BindInstance(scenes);
    services.Bind<core::SceneLoader>();
    services.Bind<core::PreSceneClose>();
    services.Bind<content::ICourseListProvider, NoCourses>();
    services.Bind<scene::CourseLoadingStarter>();
    services.Bind<AnnotationController>();
    Show("AnnotationOverlay { anchors.fill: parent; toggle: Toggle {} }");
    LoadCourse();
    services.Get<AnnotationController>().Initialize(colliders, manager);
    services.Get<AnnotationController>().EnableAnnotation(true);

    double degrees = 0;
    const auto orbitOneFrame = [&] {
        // The camera is placed from the total angle and not turned from its last place, so
        // rounding errors don't add up. 240 steps of 1.5 degrees make one full turn.
        handler->SetCameraState(AngleAxis(degrees += 1.5, AxisUp) * Vec3(0, 1, -5), Vec3(0));
        FrameLoop::Instance().Step(FRAME);
    };
    bench::Report("study.annotations_frame", bench::Milliseconds(orbitOneFrame, 240), "ms");
}

TEST_F(StudyBench, TakingApart)
{
    LoadCourse();
    std::vector<Item> items;
    for (Node* part : parts)
        items.emplace_back(int(items.size()), EncapsulateBounds(*part), 1);
    const auto layOut = [&] {
        PackingService::Pack({Container(0, 10, 10, 3)}, items, {int(AlgorithmType::NodeBreaker)});
    };
    bench::Report("study.exploded_layout", bench::Milliseconds(layOut, 9), "ms");

    const Vec3 home = parts.front()->Position();
    autoAssembler.ToggleAssembly(true);
    // Waits until the first part has left its place, so that the frames measured next have parts
    // in motion.
    ASSERT_TRUE(RunUntil([&] { return parts.front()->Position() != home; }));
    bench::Report("study.taking_apart_frame", FrameMilliseconds(25), "ms");
}

TEST_F(StudyBench, Bonds)
{
    constexpr std::size_t BONDS = 300;
    course->AdditionalSceneConfig = std::make_shared<content::AdditionalSceneConfig>();
    // Bond n joins parts n and n + 1, so 300 bonds form one chain through 301 parts. Each is
    // expected to yield two strokes.
    for (std::size_t index = 0; index < BONDS; ++index)
        course->AdditionalSceneConfig->molecularLinks.push_back({parts[index]->Name(), parts[index + 1]->Name(), 2});
    Show(R"(MolecularLinksLoader { objectName: "bonds" })");
    LoadCourse();
    Frames(BONDS);

    ASSERT_EQ(Named<MolecularLinksLoader>("bonds").LinkComponents().size(), 2 * BONDS);
    // A stroke is drawn anew when an atom moves, so every atom moves in each frame.
    const auto movingFrame = [&, step = 0]() mutable {
        // Odd steps go left and even ones right by the same amount, so the model never drifts away
        // however many frames are run.
        const Vec3 by(++step % 2 == 0 ? 0.01 : -0.01, 0, 0);
        for (Node* part : parts)
            part->SetPosition(part->Position() + by);
        FrameLoop::Instance().Step(FRAME);
    };
    bench::Report("study.bond_strokes_600_frame", bench::Milliseconds(movingFrame, 120), "ms");
}

TEST_F(StudyBench, Seeking)
{
    constexpr int SECONDS = 600;
    auto track = std::make_shared<Track>(Track{"main", 0, SECONDS, {}});
    for (std::size_t target = 0; target < parts.size(); ++target) {
        for (const auto property : {Curve::Property::Position, Curve::Property::Rotation}) {
            Curve& curve = track->curves.emplace_back(Curve{.target = target, .property = property});
            // A key every half second, with both ends included, gives 1,201 keys per curve and
            // 1,000 curves in all. Sine and cosine of the same number keep each value at unit
            // length, which a rotation needs.
            for (int key = 0; key <= 2 * SECONDS; ++key) {
                curve.times.push_back(float(key) / 2);
                curve.values.emplace_back(std::sin(key), 0, 0, std::cos(key));
            }
        }
    }
    model->AddComponent<TimelinePlayer>(std::vector<TrackPtr>{track}, parts);
    LoadCourse();

    auto* timeline = model->GetComponent<scene::TimelineController>();
    double time = 0;
    // The times jump about the track: 137.3, 274.6, 411.9, 549.2 and then 86.5. No seek can profit
    // from lying next to the one before.
    bench::Report("study.seek",
                  bench::Milliseconds([&] { timeline->SetTime(time = std::fmod(time + 137.3, SECONDS)); }, 200), "ms");
}

} // namespace
} // namespace movra::study
