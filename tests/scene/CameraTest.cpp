/*
 * Tests the camera rig: how it is loaded, frames a model, answers the user's input, and carries
 * out transitions and flights. Most tests load a rig, set a known state or send real mouse and key
 * input, let frames pass, and read position and target back from the handler. Expected numbers
 * follow from simple boxes, so a changed limit, speed or angle of view shows up as a wrong
 * distance.
 */
#include "platform/world/Collider.h"
#include "scene/camera/AnimationCameraHandler.h"
#include "scene/camera/SpriteSwitcher.h"
#include "tests/scene/support/RigTest.h"

#include <QSignalSpy>

namespace movra::scene {
namespace {

using namespace test;

// The expected vector is variadic because the commas between its numbers would otherwise split it
// into several macro arguments.
#define EXPECT_AT(actual, ...) EXPECT_LT(glm::distance(actual, Vec3(__VA_ARGS__)), 1e-3)

// The box has sides of 2/√3. Its half sides of 1/√3 give a diagonal of √(3 · 1/3) = 1, the radius
// from which the framing distances below are worked out.
class CameraTest : public RigTest
{
protected:
    /// The extents of the model have length 1.
    CameraTest() { box = AddBox("Box", Vec3(0), 2 / std::sqrt(3.0)); }

    double Distance() const { return glm::distance(handler->CameraPosition(), handler->CameraTarget()); }

    Node* box;
};

TEST_F(CameraTest, TheLoaderReplacesOtherCamerasAndPicksTheBackground)
{
    Node* other = world.CreateNode("Other");
    other->AddComponent<Camera>();
    // `shown` is the index of the background picture, or -1 for none. A name without brackets gets
    // the first picture, a known name in brackets picks its own, and empty brackets give none. A
    // custom location shows the sky instead.
    const struct
    {
        bool customLocation;
        const char* background;
        int shown;
    } cases[] = {{false, "", 0}, {false, "Hall (Orvel_green) (x)", 2}, {false, "Hall ()", -1}, {true, "", -1}};

    for (const auto& [customLocation, background, shown] : cases) {
        const Node* rig = cameraLoader.LoadCamera(*model, customLocation, background, false);
        manager = CameraLoader::CurrentCameraManager();
        // Each load must leave its own camera as the only live one, so the rig of the case before
        // has to go as well.
        EXPECT_EQ(world.Live<Camera>(), std::vector{&manager->GetCamera()});
        EXPECT_EQ(manager->GetNode(), rig);
        EXPECT_EQ(manager->GetCamera().backgroundPicture.isNull(), shown < 0) << background;
        // The active index reads 0 even when no picture is shown.
        EXPECT_EQ(manager->Background().ActiveSprite(), std::max(shown, 0));
        EXPECT_EQ(manager->GetCamera().clearsToSky, customLocation);
    }
    // The foreign camera's node is switched off rather than destroyed, and the model now hangs
    // below the rig.
    EXPECT_FALSE(other->IsActiveSelf());
    EXPECT_EQ(box->Path(), "OrvelCamera/ModelRoot/Model/Box");
    EXPECT_EQ(manager->GetCameraObject()->Path(), "OrvelCamera/Camera");
}

TEST_F(CameraTest, TheLastBackgroundAskedForWinsOverASlowerOne)
{
    std::map<QString, Promise<QImage>> pictures;
    Node* node = world.CreateNode("Camera");
    const auto* camera = node->AddComponent<Camera>();
    auto* switcher = node->AddComponent<SpriteSwitcher>(QStringList{"slow", "quick"},
                                                        [&](const QString& name) { return pictures[name].Wait(); });
    // Index 0 waits for "slow" and 1 for "quick". Index 2 is out of range, so it is only logged
    // and must not take the place of request 1.
    for (const int index : {0, 1, 2})
        Spawn(switcher, switcher->SwitchSpriteByIndex(index));
    pictures["quick"].Resolve(QImage(2, 2, QImage::Format_RGB32));
    // The slow picture comes last and must be dropped; the widths of 2 and 1 tell which one is
    // shown.
    pictures["slow"].Resolve(QImage(1, 1, QImage::Format_RGB32));

    EXPECT_EQ(camera->backgroundPicture.width(), 2);
    EXPECT_EQ(switcher->ActiveSprite(), 1);
    EXPECT_EQ(CountLogged("Sprite index = 2 is out of range!"), 1);
}

TEST_F(CameraTest, StartsAtTheLastBuiltInCameraOrFramesTheModel)
{
    // This camera has no CameraTarget beside it yet, and the views below expect the model to be
    // framed instead.
    model->CreateChild("Camera")->SetPosition({9, 9, 9});
    LoadRig();
    // The sphere around the box fits the narrower of the two angles of view.
    const struct
    {
        Vec2 view;
        double distance;
    } views[] = {{{1280, 720}, 2},
                 {{720, 720}, 2},
                 {{720, 1280}, 1 / std::sin(std::atan(std::tan(glm::radians(30.0)) * 0.5625))}};
    // A sphere of radius 1 needs a distance of 1 / sin(half the angle). With 30° that is 2. In the
    // tall view the width is the narrower side, its half angle is atan(tan 30° · 0.5625), about
    // 18°, and the distance about 3.24.
    for (const auto& [view, distance] : views) {
        world.SetScreenSize(view);
        // Moves the camera away first, so that the distance measured is the work of Init.
        handler->SetCameraState({0, 0, -5}, Vec3(0));
        handler->Init(*model);
        EXPECT_NEAR(Distance(), distance, 1e-4) << view.x << " x " << view.y;
        EXPECT_AT(manager->GetCameraObject()->EulerAngles(), 5, 30, 0);
    }
    EXPECT_NEAR(OrvelCameraManager::CalcFinalDistance(160, EncapsulateBounds(*box)), 1.0154, 1e-4);
    // 1 / sin 80° gives the 1.0154 above, but 1 / sin 89.5° would be 1.00004, so here the lower
    // limit of 1.01 shows.
    EXPECT_NEAR(OrvelCameraManager::CalcFinalDistance(179, EncapsulateBounds(*box)), 1.01, 1e-4);
    world.SetScreenSize({1280, 720});

    Node* last = model->CreateChild("MainCamera2");
    last->SetPosition({0, 1, -3});
    // An inactive camera counts too. The last one is used, and neither CameraTarget nor CameraPath
    // is mistaken for a camera.
    last->SetActive(false);
    model->CreateChild("CameraTarget")->SetPosition({0, 1, 0});
    model->CreateChild("CameraPath");
    handler->Init(*model);
    EXPECT_AT(handler->CameraPosition(), 0, 1, -3);
    EXPECT_AT(handler->CameraTarget(), 0, 1, 0);
}

TEST_F(CameraTest, ATallBoxIsSeenWholeInAWideAndANarrowView)
{
    // Without the first box, only the tall one decides the framing. Its half sides of 1, 2 and 2
    // give a radius of 3, and all eight corners lie on that sphere.
    box->SetActive(false);
    AddMesh(*model->CreateChild("Tall"), Mesh::Box({2, 4, 4}));
    LoadRig();
    for (const Vec2& view : {Vec2(1280, 720), Vec2(720, 1280)}) {
        world.SetScreenSize(view);
        handler->SetCameraState({0, 0, -5}, Vec3(0));
        handler->Init(*model);
        for (const Vec3& corner : Bounds::FromCenter(Vec3(0), {2, 4, 4}).Corners()) {
            const Vec3 pixel = manager->GetCamera().WorldToScreenPoint(corner);
            EXPECT_TRUE(pixel.x >= 0 && pixel.x <= view.x && pixel.y >= 0 && pixel.y <= view.y)
                << view.x << " x " << view.y << ": " << pixel.x << ", " << pixel.y;
        }
    }
}

TEST_F(CameraTest, TheModelFollowsADragAsFarAsTheLimitAllows)
{
    LoadRig();
    user.Drag(BACKGROUND, BACKGROUND + QPoint(320, 0));
    // 320 px turn the camera by 90° around the target at a distance of 5. The 120 px upwards or
    // downwards make 30°, since 5 · sin 30° = 2.5.
    EXPECT_AT(handler->CameraPosition(), -5, 0, 0);
    user.Drag(BACKGROUND, BACKGROUND + QPoint(0, 120));
    EXPECT_NEAR(handler->CameraPosition().y, 2.5, 1e-3);

    handler->SetCameraState({0, 0, -5}, Vec3(0));
    handler->SetCameraRotationLimited(true);
    Advance(1s);
    // At 90° for 320 px this drag would turn by almost 169°, so the 45° below come from the limit.
    user.Drag(BACKGROUND, BACKGROUND + QPoint(600, 0));
    EXPECT_NEAR(AngleBetween(manager->GetCameraObject()->Rotation(), NoRotation), 45, 1e-3);
}

TEST_F(CameraTest, EveryKindOfPanKeepsThePointUnderTheCursor)
{
    LoadRig();
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        // The left button comes last because Control stays down from here on; User adds it to the
        // mouse events.
        if (button == Qt::LeftButton)
            user.KeyDown(Qt::Key_Control);
        const QPoint from = PixelOf(Vec3(0));
        user.Drag(from, from + QPoint(40, -24), button);
        EXPECT_EQ(PixelOf(Vec3(0)), from + QPoint(40, -24)) << button;
    }
    // Panning shifts the camera but must not turn it.
    EXPECT_AT(manager->GetCameraObject()->Forward(), AxisForward);
}

TEST_F(CameraTest, WheelAndKeysMoveWithinTheirLimits)
{
    LoadRig();
    user.Scroll(BACKGROUND, 1);
    Advance(2s);
    // One notch divides the distance by 1.15, from 5 to about 4.35. A hundred notches the other
    // way end at the limit of 100.
    EXPECT_NEAR(Distance(), 5 / 1.15, 1e-3);
    user.Scroll(BACKGROUND, -100);
    Advance(2s);
    EXPECT_NEAR(Distance(), 100, 1e-2);

    handler->SetCameraState({0, 0, -1}, Vec3(0));
    OrvelCameraManager::SetCanMove(false);
    // Both keys go down while movement is off, with a frame after each, and nothing may move. They
    // stay held, so the 60 frames after it is allowed again move the target by 1.5 along each
    // axis.
    user.KeyDown(Qt::Key_W);
    user.KeyDown(Qt::Key_D);
    OrvelCameraManager::SetCanMove(true);
    EXPECT_AT(handler->CameraTarget(), 0, 0, 0);
    Frames(60);
    EXPECT_AT(handler->CameraTarget(), 1.5, 0, 1.5);
}

TEST_F(CameraTest, BouncesBackIntoTheRoom)
{
    Node* room = world.CreateNode("Room");
    room->AddComponent<BoxCollider>(Vec3(0), Vec3(20));
    room->AddComponent<CameraBounds>();
    LoadRig();
    // Camera and target both start outside the room. Coming back takes many frames, each of which
    // may report a manual move.
    handler->SetCameraState({0, 0, -30}, {12, 0, 0});
    const QSignalSpy moved(handler, &CameraManipulationsHandler::CameraManuallyMoved);

    Advance(5s);
    EXPECT_GT(handler->CameraPosition().z, -9);
    EXPECT_LT(handler->CameraTarget().x, 9);
    EXPECT_GT(moved.count(), 10);
}

TEST_F(CameraTest, ATransitionEndsOnceWhateverEndsIt)
{
    LoadRig();
    const QSignalSpy over(manager, &OrvelCameraManager::OnCameraTransitionOver);

    Task<bool> replaced = manager->FocusOnObject(box, 2);
    Advance(0.5s);
    Task<bool> second = manager->FocusOnObject(box, 2);
    // Starting a second transition ends the first at once with false, before another frame runs.
    EXPECT_FALSE(replaced.Result());
    Advance(2.1s);
    EXPECT_TRUE(second.Result());
    EXPECT_NEAR(Distance(), 2, 1e-4);
    // The camera is already there, so this task is done immediately and announces no transition.
    EXPECT_TRUE(manager->FocusOnObject(box, 2).IsDone());

    Task<bool> interrupted = manager->LookAt(Vec3(1, 0, 0));
    // Input from the user takes the camera over and ends the transition with false.
    user.Scroll(BACKGROUND, -1);
    EXPECT_FALSE(interrupted.Result());

    CancellationSource source;
    Task<bool> cancelled = manager->ResetFocusToModel(2, source.Token());
    source.Cancel();
    EXPECT_FALSE(cancelled.Result());
    EXPECT_FALSE(handler->CameraIsAnimated());
    // The four are the replaced, the finished, the interrupted and the cancelled transition, each
    // announced once.
    EXPECT_EQ(over.count(), 4);
}

TEST_F(CameraTest, TheFlyAroundSwaysUntilItIsCancelledAndMovementIsReported)
{
    LoadRig();
    Advance(0.5s);
    // The spies begin half a second after loading, so that what the rig reports while it settles
    // is not counted.
    const QSignalSpy started(manager, &OrvelCameraManager::OnCameraMovementStartEvent);
    const QSignalSpy stopped(manager, &OrvelCameraManager::OnCameraMovementStopEvent);
    CancellationSource source;
    const Task<> flight = manager->StartFlyAround(source.Token());

    Advance(1s);
    EXPECT_NEAR(manager->GetCameraObject()->EulerAngles().y, 40, 1.5);
    EXPECT_NEAR(Distance(), 5, 1e-6);
    EXPECT_TRUE(flight.IsRunning());
    source.Cancel();
    EXPECT_TRUE(flight.IsDone());
    Advance(0.5s);
    // Movement is announced once at its start and once at its end, not in each frame.
    EXPECT_EQ(std::pair(started.count(), stopped.count()), (std::pair<qsizetype, qsizetype>(1, 1)));
}

TEST_F(CameraTest, PartsAreFramedByTheirCollidersExceptTinyOnes)
{
    // While the speck has the only collider it is framed despite its size, and the box without one
    // is ignored. Once the box has a collider too, the centre is 0; with both counted it would lie
    // near 25.
    AddBox("Speck", {50, 0, 0}, 0.001)->AddComponent<MeshCollider>();
    EXPECT_NEAR(OrvelCameraManager::EncapsulateBounds({model}).Center().x, 50, 1e-6);
    box->AddComponent<MeshCollider>();
    EXPECT_NEAR(OrvelCameraManager::EncapsulateBounds({model}).Center().x, 0, 1e-6);
}

TEST_F(CameraTest, RidesWithTheAnimationUntilTheUserTakesOver)
{
    LoadRig();
    auto* follower = manager->GetNode()->AddComponent<AnimationCameraHandler>();
    // Following needs a camera built into the model, so Init throws without one.
    EXPECT_THROW(follower->Init(*model, *handler), Error);
    Node* builtIn = model->CreateChild("Camera");
    builtIn->SetPosition({3, 0, 0});
    model->CreateChild("CameraTarget");
    follower->Init(*model, *handler);

    follower->OnAnimationPlaybackChange(true, false);
    Frames();
    EXPECT_AT(handler->CameraPosition(), 3, 0, 0);
    builtIn->SetPosition({4, 0, 0});
    Frames();
    // The first frame jumps to the built-in camera, later ones close 15% of the gap: from 3
    // towards 4 that is 3.15.
    EXPECT_AT(handler->CameraPosition(), 3.15, 0, 0);

    user.Drag(BACKGROUND, BACKGROUND + QPoint(320, 0));
    Advance(2s);
    // The quarter turn by the user brings x to 0, and the animation must not pull it back to 4
    // until playback is announced again.
    EXPECT_NEAR(handler->CameraPosition().x, 0, 0.01);
    follower->OnAnimationPlaybackChange(true, false);
    Frames();
    EXPECT_AT(handler->CameraPosition(), 4, 0, 0);
}

} // namespace
} // namespace movra::scene
