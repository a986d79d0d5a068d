/*
 * Times the drawing and the world code below the application, on a real engine model and on a
 * made-up one of 5,000 parts. The engine tests cover the first frame, turning at two quality
 * levels and the cost of standing still. The large model serves for rays, moving parts and
 * timeline jumps. Drawing goes through DrawFrame, which syncs the view and waits for the window to
 * show a frame, so a figure that contains it covers the whole way to the screen.
 */
#include "bench/Bench.h"
#include "platform/gltf/Gltf.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/world/Collider.h"
#include "platform/world/Outline.h"
#include "tests/platform/support/GltfBuilder.h"
#include "tests/platform/support/TestView.h"
#include "tests/platform/support/User.h"

#include <QEventLoop>
#include <QSignalSpy>

#include <ctime>

namespace movra::bench {
namespace {

using namespace movra::test;

Node* LoadEngine(TestView& view)
{
    Node* engine = view.world.CreateNode("Engine");
    Instantiate(*ReadGltf(ReadFile(ENGINE_MODEL), ENGINE_MODEL), *engine);
    view.Frame(*engine);
    return engine;
}

void DrawFrame(TestView& view)
{
    // The spy has to exist before the window is shown, or a quick first frame could be missed. A
    // failed ASSERT leaves only this helper, and the calling test runs on.
    QSignalSpy drawn(&view.stage.Window(), &QQuickWindow::frameSwapped);
    view.view.Sync();
    view.stage.Window().show();
    ASSERT_TRUE(drawn.wait(60'000));
}

/// 200 triangles.
MeshPtr Ball()
{
    constexpr uint32_t STEPS = 10;
    MeshData ball;
    // One counter walks 11 rings of 11 vertices: 25 is segment 3 of ring 2. The last segment and
    // the last ring only close the surface and start no quad of their own.
    for (uint32_t i = 0; i < (STEPS + 1) * (STEPS + 1); ++i) {
        const uint32_t ring = i / (STEPS + 1);
        const uint32_t segment = i % (STEPS + 1);
        ball.normals.emplace_back(FromEuler({180.0 * ring / STEPS, 360.0 * segment / STEPS, 0}) * AxisUp);
        ball.positions.push_back(ball.normals.back() * 0.4F);
        if (ring < STEPS && segment < STEPS)
            ball.indices.insert(ball.indices.end(), {i, i + STEPS + 1, i + 1, i + 1, i + STEPS + 1, i + STEPS + 2});
    }
    return Mesh::Create(std::move(ball));
}

/// 5,000 parts with 1,000,000 triangles, no mesh shared.
class LargeModelBench : public testing::Test, public TestView
{
protected:
    LargeModelBench()
    {
        const auto material = std::make_shared<Material>();
        for (int i = 0; i < 5000; ++i) {
            Node* part = model->CreateChild("Part");
            // The grid is 20 wide, 25 high and 10 deep, one unit apart. Balls of radius 0.4 leave
            // gaps between them that a ray can pass.
            part->SetLocalPosition(Vec3(i % 20, i / 20 % 25, i / 500));
            AddMesh(*part, Ball(), material);
            part->AddComponent<MeshCollider>()->GetMesh()->Tree();
            // Every tenth part makes 500 moving ones, the number in the names of the figures.
            if (i % 10 == 0)
                moving.push_back(part);
        }
        Frame(*model);
    }

    void MoveParts()
    {
        for (Node* part : moving) {
            part->SetLocalPosition(part->LocalPosition() + AxisUp * 0.001);
            part->SetLocalRotation(part->LocalRotation() * AngleAxis(1, AxisUp));
        }
    }

    Node* model = world.CreateNode("Model");
    std::vector<Node*> moving;
};

TEST(EngineBench, FirstFrame)
{
    const ViewerFigures viewer = RunViewerOnEngine();
    Report("engine.viewer_process", viewer.milliseconds, "ms");
    Report("engine.viewer_memory", viewer.peakMiB, "MiB");

    // The view is created inside the timed call, so window, reading and first drawing all count.
    // The optional keeps it alive until the memory has been read.
    std::optional<TestView> view;
    const auto show = [&] {
        LoadEngine(view.emplace());
        DrawFrame(*view);
    };
    Report("engine.first_frame", Milliseconds(show), "ms");
    Report("engine.memory", PeakResidentMiB(), "MiB");
}

TEST(EngineBench, Turning)
{
    TestView view;
    Node* engine = LoadEngine(view);
    // Each call turns the camera one degree about the engine's centre, so no frame is drawn from
    // the same place as the one before.
    const auto turn = [&] {
        view.camera->GetNode()->RotateAround(EncapsulateBounds(*engine).Center(), AxisUp, 1);
        DrawFrame(view);
    };
    Report("engine.frame_high", Milliseconds(turn, 40), "ms");
    view.display.SetQualityLevel(IDisplay::LOW_QUALITY);
    Report("engine.frame_low", Milliseconds(turn, 40), "ms");
    Node* part = engine->GetComponentInChildren<Renderer>()->GetNode();
    part->AddComponent<Outline>(part->GetComponents<Renderer>());
    Report("engine.frame_low_outlined", Milliseconds(turn, 40), "ms");
}

TEST(EngineBench, Idle)
{
    TestView view;
    LoadEngine(view);
    DrawFrame(view);
    const auto run = [](std::chrono::seconds time) {
        QEventLoop events;
        QTimer::singleShot(time, &events, &QEventLoop::quit);
        events.exec();
    };
    FrameLoop::Instance().Start();
    run(1s);
    const QSignalSpy drawn(&view.stage.Window(), &QQuickWindow::frameSwapped);
    // On POSIX systems this clock counts the processor time of all threads. 0.2 seconds spent
    // during the 4 seconds of waiting are reported as 5 %.
    const std::clock_t before = std::clock();
    run(4s);
    FrameLoop::Instance().Stop();
    Report("idle.frames", double(drawn.size()), "frames");
    Report("idle.processor", double(std::clock() - before) / CLOCKS_PER_SEC / 4 * 100, "%");
}

TEST_F(LargeModelBench, Rays)
{
    int step = 0;
    const auto cast = [&] {
        ++step;
        // The strides share no factor with 400, so the rays scatter over the picture and repeat
        // only after 400 casts. Step 1 aims at (477, 213), step 11 at (447, 343).
        world.Raycast(camera->ScreenPointToRay({440 + step * 37 % 400, 160 + step * 53 % 400}));
    };
    Report("ray.at_rest", Milliseconds(cast, 1000), "ms");

    double total = 0;
    for (int round = 0; round < 200; ++round) {
        // The parts move outside the timer. The figure holds just the first ray after the move,
        // with any work the world has put off until then.
        MoveParts();
        total += Milliseconds(cast);
    }
    Report("ray.after_500_moved", total / 200, "ms");
}

TEST_F(LargeModelBench, MovingParts)
{
    const auto step = [this] {
        MoveParts();
        FrameLoop::Instance().Step(FRAME);
    };
    const auto frame = [&] {
        step();
        view.Sync();
    };
    // Draws once before measuring, so that the work of the very first frame stays out of the
    // figures.
    DrawFrame(*this);
    std::vector<double> elapsed;
    std::vector<double> own;
    // Each round measures the same work twice, by elapsed time and by this thread's own time, and
    // draws in between so that both start from a finished frame.
    for (int round = 0; round < 11; ++round) {
        elapsed.push_back(Milliseconds(frame));
        DrawFrame(*this);
        own.push_back(ThreadMilliseconds(frame));
        DrawFrame(*this);
    }
    // Sorting puts the median of the 11 values at index 5, where one slow round can't shift the
    // figure much.
    std::ranges::sort(elapsed);
    std::ranges::sort(own);
    // Mesa's drawing threads of the previous frame share the processors with the main thread.
    Report("frame.500_moving", own[own.size() / 2], "ms");
    Report("frame.500_moving_elapsed", elapsed[elapsed.size() / 2], "ms");
    Report("frame.500_moving_world", ThreadMilliseconds(step, 11), "ms");
}

TEST_F(LargeModelBench, SeekingTenMinutes)
{
    Track track{"main", 0, 600, {}};
    for (size_t target = 0; target < moving.size(); ++target) {
        for (const auto property : {Curve::Property::Position, Curve::Property::Rotation}) {
            Curve& curve = track.curves.emplace_back(Curve{target, property});
            // A quarter of a second is exact in binary, so the loop reaches 600 without rounding
            // and gives 2,401 keys per curve.
            for (float time = 0; time <= 600; time += 0.25F) {
                curve.times.push_back(time);
                curve.values.emplace_back(0, std::sin(time), 0, std::cos(time));
            }
        }
    }
    auto* player =
        model->AddComponent<TimelinePlayer>(std::vector{std::make_shared<const Track>(std::move(track))}, moving);
    const auto seek = [player] {
        player->SetTime(std::fmod(player->Time() + 137.1, 600));
        player->Evaluate();
    };
    Report("timeline.seek_500_nodes", Milliseconds(seek, 100), "ms");
}

} // namespace
} // namespace movra::bench
