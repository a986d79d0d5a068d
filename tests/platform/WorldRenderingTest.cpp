/*
 * Draws small worlds through the real view and checks the colours of the pictures. A test builds
 * nodes, meshes and materials, grabs the stage into `picture`, and asks with Shows what colour
 * lies where the camera projects a world point. Several tests change the world after a first grab,
 * because the view keeps what it has already taken in and must notice the change. Others follow
 * that upkeep itself: letting go, catching up behind a cover, and freeing across threads.
 */
#include "platform/gltf/Gltf.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Ownership.h"
#include "platform/world/Collider.h"
#include "platform/world/Light.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/Outline.h"
#include "tests/platform/support/GltfBuilder.h"
#include "tests/platform/support/TestView.h"
#include "tests/platform/support/User.h"

#include <QQuickWindow>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <atomic>

namespace movra::test {
namespace {

bool IsLike(const QColor& a, const QColor& b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The tolerance is wider than in Shows, so that pixels blended a little at an edge still count.
int CountLike(const QImage& picture, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += IsLike(picture.pixelColor(x, y), color, 40);
    }
    return count;
}

/// Red at the top left, green at the top right, blue below.
QImage Quarters()
{
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            picture.setPixelColor(x, y, y >= 32 ? Qt::blue : x < 32 ? Qt::red : Qt::green);
    }
    return picture;
}

// Unlit, so the expected pixel is the colour itself whatever lights there are. Every call makes a
// new material, which a test can change without touching other parts.
MaterialPtr Flat(const Rgba& color)
{
    return std::make_shared<Material>(Material{.shading = Material::Shading::Unlit, .color = color});
}

class WorldRendering : public testing::Test, public TestView
{
protected:
    Node* Load(const QByteArray& bytes)
    {
        Node* root = world.CreateNode("Model");
        Instantiate(*ReadGltf(bytes, "model"), *root);
        return root;
    }

    /// A square at (1, 0, -3) that shows Quarters, lit or not, placed by `transform` of KHR_texture_transform.
    Node* QuartersSquare(bool unlit, const Json& transform = nullptr)
    {
        GltfBuilder file;
        Json square = file.Square();
        square["material"] = file.AddTexture(Quarters());
        file.document["meshes"] = {{{"primitives", {square}}}};
        Json material = {{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}};
        if (!transform.is_null())
            material["pbrMetallicRoughness"]["baseColorTexture"]["extensions"]["KHR_texture_transform"] = transform;
        if (unlit)
            material["extensions"] = {{"KHR_materials_unlit", Json::object()}};
        // The file's z axis points the other way from the world's, so -3 here is z = 3 in the
        // tests.
        file.document["nodes"] = {{{"mesh", 0}, {"translation", {1, 0, -3}}}};
        file.document["materials"] = Json::array({material});
        return Load(file.Bytes());
    }

    // The box is one unit wide. A cube at z = 5 has its front face at 4.5, which is why the tests
    // look at points half a unit nearer than the centre.
    Node* Cube(const Vec3& position, MaterialPtr material, Node* parent = nullptr)
    {
        Node* node = world.CreateNode("Cube", parent);
        node->SetPosition(position);
        AddMesh(*node, Mesh::Box(), std::move(material));
        return node;
    }

    /// The colour that the last picture shows where the camera projects a point.
    QColor At(const Vec3& point) const
    {
        // Screen points count y from the bottom and picture rows count from the top: in a picture
        // 720 high, y = 500.3 is row 719 - 500 = 219. The point must lie in view, and `picture`
        // must have been taken with the camera as it is now.
        const Vec3 screen = camera->WorldToScreenPoint(point);
        return picture.pixelColor(int(screen.x), picture.height() - 1 - int(screen.y));
    }

    testing::AssertionResult Shows(const Vec3& point, const QColor& color) const
    {
        return testing::AssertionResult(IsLike(At(point), color)) << "it shows " << qPrintable(At(point).name());
    }

    User user{stage};
    QImage picture;
};

TEST_F(WorldRendering, TheEngineIsDrawnOutlinedInBothColoursAndHit)
{
    Node* engine = Load(ReadFile(ENGINE_MODEL));
    Frame(*engine);
    for (Renderer* renderer : engine->GetComponentsInChildren<Renderer>())
        renderer->GetNode()->AddComponent<MeshCollider>();
    const QImage plain = user.Screenshot("world-engine");

    // Whatever a ray hits is drawn there, and nothing else is.
    int agreeing = 0;
    int hits = 0;
    for (int i = 0; i < 32 * 18; ++i) {
        // The centres of 40-pixel squares cover the 1280 by 720 picture in 32 by 18 steps. The ray
        // goes through the middle of the pixel, with y turned over to count from the bottom.
        const QPoint pixel(i % 32 * 40 + 20, i / 32 * 40 + 20);
        const bool isHit = world.Raycast(camera->ScreenPointToRay({pixel.x() + 0.5, 719.5 - pixel.y()})).has_value();
        hits += isHit;
        // A square agrees if the ray hits and the pixel is not exactly the background, or if it
        // misses and the pixel is. Six of the 576 may differ, as at edges a ray and a pixel can
        // disagree.
        agreeing += isHit != IsLike(plain.pixelColor(pixel), camera->backgroundColor, 0);
    }
    EXPECT_GT(hits, 60);
    EXPECT_GE(agreeing, 32 * 18 - 6);

    Node* part = world.Raycast(camera->ScreenPointToRay({640, 360})).value().node;
    auto* outline = part->AddComponent<Outline>(part->GetComponentsInChildren<Renderer>());
    const QImage outlined = user.Screenshot("world-engine-outline");
    for (const QColor color : {Qt::green, Qt::red})
        EXPECT_GT(CountLike(outlined, color), CountLike(plain, color) + 200);

    outline->SetEnabled(false);
    // The picture must match to the last pixel, so a disabled outline may leave no trace.
    EXPECT_EQ(stage.Grab(), plain);
}

TEST_F(WorldRendering, TheOutlineIsRedJustWhereThePartIsHiddenAtEveryQuality)
{
    camera->GetNode()->SetPosition({0, 0.3, 0});
    Node* part = Cube({0, 0, 4}, Flat({0, 0, 1, 1}));
    part->AddComponent<Outline>(part->GetComponents<Renderer>());
    // This cube spans x from 0 to 1 in front of the part and hides its right half from the camera.
    // The part's sides are at -0.5 and 0.5, so the points at 0.511 lie just outside them, on the
    // outline.
    Cube({0.5, 0, 2.5}, Flat({0, 0, 0, 1}));

    for (const int quality : {IDisplay::HIGH_QUALITY, IDisplay::LOW_QUALITY}) {
        display.SetQualityLevel(quality);
        display.SetRenderScale(quality == IDisplay::HIGH_QUALITY ? 1 : 0.5);
        picture = stage.Grab();
        EXPECT_TRUE(Shows({-0.511, 0, 3.5}, Qt::green));
        EXPECT_TRUE(Shows({0.511, 0, 3.5}, Qt::red));
        EXPECT_TRUE(Shows({-0.25, 0, 3.5}, Qt::blue));
        EXPECT_TRUE(Shows({0.25, 0, 3.5}, Qt::black));
    }
}

TEST_F(WorldRendering, LetteringIsNotMirroredAndMapsFollowTheirMaterial)
{
    auto* renderer = QuartersSquare(true)->GetComponentInChildren<Renderer>();

    picture = stage.Grab();
    EXPECT_EQ(picture.pixelColor(740, 260), Qt::red);
    EXPECT_EQ(picture.pixelColor(950, 260), Qt::green);
    EXPECT_EQ(picture.pixelColor(740, 460), Qt::blue);

    Material& material = *renderer->Materials()[0];
    stage.Grab();
    // The map repeats, so 1000.5 acts as 0.5 and moves the green quarter to the left. The grab
    // before has already put the material to use, so the view must notice the change unaided.
    material.baseMap.offset.x = 1000.5;
    picture = stage.Grab();
    EXPECT_TRUE(Shows({0.5, 0.5, 3}, Qt::green));

    material.detailMap.image = Quarters();
    picture = stage.Grab();
    // The detail map is multiplied in and does not follow the base map's offset: at the upper left
    // green times red is black, and below blue times blue stays blue.
    EXPECT_TRUE(Shows({0.5, 0.5, 3}, Qt::black));
    EXPECT_TRUE(Shows({0.5, -0.5, 3}, Qt::blue));
}

TEST_F(WorldRendering, AMapIsScaledThenTurnedThenMovedAsTheFileSays)
{
    // Turned a quarter clockwise on the surface, as the picture's v runs down, after its v was halved.
    QuartersSquare(true, ParseJson(R"({"offset": [0.5, 0], "rotation": 1.5707963, "scale": [1, 0.5]})"));
    // The steps give u' = 0.5 + v / 2 and v' = -u. So u' stays in the right half and red cannot
    // show. On the left, u = 0.25 wraps to v' = 0.75, which is blue; on the right, 0.75 wraps to
    // 0.25, which is green.
    picture = user.Screenshot("world-texture-transform");
    EXPECT_TRUE(Shows({0.5, 0.5, 3}, Qt::blue));
    EXPECT_TRUE(Shows({1.5, 0.5, 3}, Qt::green));
    EXPECT_TRUE(Shows({0.5, -0.5, 3}, Qt::blue));
    EXPECT_TRUE(Shows({1.5, -0.5, 3}, Qt::green));
}

TEST_F(WorldRendering, AViewThatIsLetGoComesBackWithTheWorldAsItIs)
{
    QuartersSquare(false);
    Node* cube = Cube({-1, 0, 4}, Flat({1, 0, 0, 1}));
    cube->AddComponent<Outline>(cube->GetComponents<Renderer>());
    picture = stage.Grab();

    view.Release();
    // The next grab must build everything again by itself, lit map and outline included.
    EXPECT_EQ(stage.Grab(), picture);
    cube->SetPosition({-1, 2, 4});
    picture = stage.Grab();
    EXPECT_TRUE(Shows({-1, 2, 4}, Qt::red));
    EXPECT_TRUE(Shows({-1, 0, 4}, camera->backgroundColor));
}

TEST_F(WorldRendering, ChangesReachThePictureAndAStillWorldDrawsNothing)
{
    Node* carrier = world.CreateNode("Carrier");
    Node* cube = Cube({0, 0, 5}, Flat({1, 0, 0, 1}), carrier);
    stage.Grab();

    // Sheared and mirrored, which Qt's own nodes cannot be.
    cube->SetLocalRotation(FromEuler({0, 0, 45}));
    carrier->SetLocalScale({-4, 1, 1});
    picture = stage.Grab();
    // The turned square is a diamond that reaches 0.707 from its centre, stretched by four to 2.83
    // along x. So 2.6 is inside, while (2, 0.5) is outside, as 2 / 4 + 0.5 is more than 0.707.
    EXPECT_TRUE(Shows({2.6, 0, 4.5}, Qt::red));
    EXPECT_TRUE(Shows({2, 0.5, 4.5}, camera->backgroundColor));

    carrier->SetActive(false);
    // Moved while inactive, the cube must turn up at the new place once it is active again.
    carrier->SetPosition({0, 2, 0});
    EXPECT_EQ(CountLike(stage.Grab(), Qt::red), 0);
    carrier->SetActive(true);
    cube->AddComponent<Outline>(cube->GetComponents<Renderer>());
    picture = stage.Grab();
    EXPECT_TRUE(Shows({0, 2, 4.5}, Qt::red));

    const auto drawsNothing = [this] {
        const QSignalSpy drawn(&stage.Window(), &QQuickWindow::frameSwapped);
        for (int frame = 0; frame < 5; ++frame) {
            view.Sync();
            QTest::qWait(20);
        }
        return drawn.isEmpty();
    };
    // Frames already under way may still be swapped at first, so the check repeats until five
    // syncs in a row bring none.
    EXPECT_TRUE(RunUntil(drawsNothing, 0.5));

    // A part can end after a ray has heard of its move, or before anything has.
    carrier->SetPosition({0, 1, 0});
    world.Raycast({});
    EXPECT_EQ(cube->Position(), Vec3(0, 1, 5));
    carrier->SetPosition({0, 3, 0});
    DestroyNow(carrier);
    EXPECT_EQ(CountLike(stage.Grab(), Qt::red), 0);
}

TEST_F(WorldRendering, APartThatMovesOutOfTheDepthRangeIsStillDrawn)
{
    Cube({0, 0, 60}, Flat({1, 0, 0, 1}));
    Node* mover = Cube({3, 0, 60}, Flat({0, 1, 0, 1}));
    stage.Grab();

    // The first grab saw nothing nearer than 59.5. A depth range kept from then would cut off this
    // cube, whose front is now at 1.
    mover->SetPosition({0, 0, 1.5});
    picture = stage.Grab();
    EXPECT_TRUE(Shows({0, 0, 1}, Qt::green));

    // The other end of the range: a cube 2000 wide at 8000 has its front at 7000.
    mover->SetPosition({4000, 0, 8000});
    mover->SetLocalScale(Vec3(2000));
    picture = stage.Grab();
    EXPECT_TRUE(Shows({4000, 0, 7000}, Qt::green));
}

TEST_F(WorldRendering, AWorldTakenInBehindACoverShowsWholeOnceThatIsGone)
{
    const MaterialPtr red = Flat({1, 0, 0, 1});
    for (int cube = 0; cube < 1000; ++cube)
        Cube({cube % 40 - 20, cube / 40 - 12, 40}, red);
    QSignalSpy frames(&FrameLoop::Instance(), &FrameLoop::FrameEnded);
    view.SetCovered(true);
    FrameLoop::Instance().Start();
    const auto stop = qScopeGuard([] { FrameLoop::Instance().Stop(); });

    // A covered view takes the world in over several frames. The limits on waiting and on the
    // count of frames make a view that never catches up fail the test instead of hanging it.
    while (view.IsCatchingUp())
        ASSERT_TRUE(frames.wait(60'000) && frames.size() <= 2000);
    EXPECT_EQ(CountLike(stage.Window().grabWindow(), Qt::red), 0);

    view.SetCovered(false);
    ASSERT_TRUE(frames.wait(60'000));
    picture = stage.Window().grabWindow();
    EXPECT_GT(CountLike(picture, Qt::red), 0);
    // The first uncovered frame must already be complete, with no part still to come, so it equals
    // a full grab.
    EXPECT_EQ(picture, stage.Grab());
}

// Qt frees what a view has let go of on the render thread as a frame ends, and the view frees what is left when it
// goes. Here a frame with a long list to free ends just as the view goes, as at the end of the program.
TEST_F(WorldRendering, AViewTakenDownAsItsLastFrameEndsFreesEverythingOnce)
{
    std::atomic<bool> holding = false;
    std::atomic<bool> held = false;
    QSemaphore resume;
    // Declared after the flags and the semaphore, so it goes before them and ends the connections
    // that refer to them.
    const QObject guard;
    // Connected before the view's own, so that this runs first as a frame ends.
    QObject::connect(
        &stage.Window(), &QQuickWindow::afterFrameEnd, &guard,
        [&] {
            // The exchange lets one frame through per arming. This runs on the thread that emits
            // the signal, hence the atomics. The wait is bounded, so that thread goes on after 150
            // ms even if nobody releases it.
            if (holding.exchange(false)) {
                held = true;
                resume.tryAcquire(1, 150);
            }
        },
        Qt::DirectConnection);

    // Whether the two threads really overlap is a matter of timing, and each round is another
    // chance.
    for (int round = 0; round < 4; ++round) {
        std::vector<Node*> cubes;
        for (int cube = 0; cube < 200; ++cube) {
            const MaterialPtr material = Flat({1, 0, 0, 1});
            // A material and a picture for each cube make the list to free a long one.
            material->baseMap.image = Quarters().scaled(4 + cube % 60, 4);
            cubes.push_back(Cube({cube % 20 - 10, cube / 20 - 10, 30}, material));
        }
        // The new view's item is found as the one child that was not there before.
        const QList<QQuickItem*> before = stage.Backdrop()->childItems();
        auto other = std::make_unique<WorldView>(world, stage, display);
        stage.Grab();
        QQuickItem* viewport = nullptr;
        for (QQuickItem* item : stage.Backdrop()->childItems())
            viewport = before.contains(item) ? viewport : item;
        ASSERT_TRUE(viewport);

        // The parts go, and the next frame takes what they leave, to free it as it ends.
        for (Node* cube : cubes)
            DestroyNow(cube);
        // Cleared before the hook is armed. The other way round, a frame ending in between could
        // have its mark wiped out, and the wait below would run out.
        held = false;
        holding = true;
        stage.Window().update();
        ASSERT_TRUE(RunUntil([&] { return held.load(); }, 10s));

        // The frame goes on just before the view lets its scene go.
        QObject::connect(viewport->property("lines").value<QObject*>(), &QObject::destroyed, &guard, [&] {
            resume.release();
            // A short pause lets the render thread get going while the view is still being taken
            // down.
            QThread::usleep(20);
        });
        other.reset();
        // If the hook had given up waiting, the release is still there. Taking it back makes the
        // next round's hook wait again.
        resume.tryAcquire();
    }
}

TEST_F(WorldRendering, ASkinIsDrawnWhereItsBoneGoes)
{
    MeshData skin = Mesh::Box()->Data();
    skin.joints.resize(skin.positions.size());
    // Each vertex hangs on the one bone with full weight, so the box goes where the bone goes
    // although the skin's own node stays put.
    skin.weights.resize(skin.positions.size(), {1, 0, 0, 0});
    Node* bone = world.CreateNode("Bone");
    world.CreateNode("Skin")->AddComponent<SkinnedMeshRenderer>(Mesh::Create(skin), std::vector{Flat({1, 0, 0, 1})},
                                                                std::vector<SkinnedMeshRenderer::Bone>{{bone}});

    for (const double x : {-2, 2}) {
        bone->SetPosition({x, 0, 5});
        picture = stage.Grab();
        EXPECT_TRUE(Shows({x, 0, 5}, Qt::red));
        // In the second pass this is the place that the skin has just left.
        EXPECT_TRUE(Shows({-x, 0, 5}, camera->backgroundColor));
    }
}

TEST_F(WorldRendering, GlassGhostsAndLinesLieOverThePictureOrTheSky)
{
    camera->backgroundPicture = Quarters();
    const MaterialPtr glass = Flat({1, 1, 1, 0.5});
    glass->alphaMode = Material::Alpha::Blend;
    Cube({-2, -1, 5}, glass);
    const MaterialPtr ghost = Material::Ghost({1, 0, 0, 1});
    Cube({0, -1, 5}, ghost);
    auto* line = world.CreateNode("Line")->AddComponent<LineRenderer>();
    line->points = {{2, -2, 5}, {2, -1, 5}, {3, -1, 6}};
    // The sign of the width does not matter: the line reaches 0.1 to each side, so x = 2.07 is on
    // it and 2.15 is not.
    line->width = -0.2;
    line->color = Qt::yellow;

    picture = user.Screenshot("world-translucent");
    EXPECT_TRUE(Shows({-2, 2, 5}, Qt::red));
    EXPECT_TRUE(Shows({2, 2, 5}, Qt::green));
    // Half white over the blue of the backdrop gives 128, 128, 255. The ghost covers 0.3 of what
    // is behind it: 0.3 * 255 is 77 of red, and 0.7 * 255 leaves 178 of blue. Each is blended
    // once, so a cube's far side adds nothing.
    EXPECT_TRUE(Shows({-2, -1, 4.5}, QColor(128, 128, 255)));
    EXPECT_TRUE(Shows({0, -1, 4.5}, QColor(77, 0, 178)));
    EXPECT_TRUE(Shows({2.07, -1.8, 5}, Qt::yellow));
    EXPECT_TRUE(Shows({2.15, -1.8, 5}, Qt::blue));

    ghost->color = {0, 1, 0, 1};
    line->SetEnabled(false);
    camera->backgroundPicture = {};
    camera->clearsToSky = true;
    camera->GetNode()->AddComponent<Environment>(EnvironmentSettings{.sky = Quarters()});
    // The camera turns aside, but the seam between red and green must stay at x = 0: the sky
    // belongs to the world, while the background picture belongs to the screen.
    camera->GetNode()->LookAt({1, 0, 3});
    picture = stage.Grab();
    EXPECT_TRUE(Shows({-0.5, 2, 5}, Qt::red));
    EXPECT_TRUE(Shows({0.5, 2, 5}, Qt::green));
    EXPECT_TRUE(Shows({0, -1, 4.5}, QColor(0, 77, 178)));
    EXPECT_TRUE(Shows({2, -1.8, 5}, Qt::blue));
}

TEST_F(WorldRendering, LightsHaveTheStrengthThatTheFormatPromises)
{
    const auto grey = std::make_shared<Material>(Material{.color = {0.2F, 0.2F, 0.2F, 1}, .roughness = 1});
    Cube({0, 0, 4.5}, grey)->SetLocalScale({6, 6, 1});
    picture = stage.Grab();
    EXPECT_GT(At({0, 0, 4}).lightness(), 90) << "the studio light alone shows a model well";

    // A black environment takes the place of the studio light, so that the light under test is the
    // only one.
    camera->GetNode()->AddComponent<Environment>(EnvironmentSettings{Rgba(0)});
    auto* light = camera->GetNode()->AddComponent<Light>();
    for (const LightKind kind : {LightKind::Directional, LightKind::Point, LightKind::Spot}) {
        // Point and spot lights fade with the square of the distance: 16 / (4 * 4) = 1, as strong
        // as the directional light. At that strength the surface sends back its own colour, and
        // 0.2 in linear light is 124 of 255 in sRGB.
        light->settings = {
            .kind = kind, .intensity = kind == LightKind::Directional ? 1.0 : 16.0, .innerAngle = 15, .outerAngle = 20};
        picture = stage.Grab();
        EXPECT_TRUE(Shows({0, 0, 4}, QColor(124, 124, 124))) << int(kind);
    }
    // The spot light is still set from the last pass. At a distance of 4, x = 1 is 14 degrees off
    // the axis, inside the inner 15, and x = 1.6 is 21.8 degrees, beyond the outer 20.
    EXPECT_GT(At({1, 0, 4}).lightness(), 100);
    EXPECT_TRUE(Shows({1.6, 0, 4}, Qt::black));

    // Emission needs no light, so it shows in the dark outside the cone, with 0.2 again becoming
    // 124.
    grey->emission = {0, 0, 0.2F, 0};
    picture = stage.Grab();
    EXPECT_TRUE(Shows({1.6, 0, 4}, QColor(0, 0, 124)));
}

} // namespace
} // namespace movra::test
