/*
 * Drags parts of a small model with a simulated pointer and checks the hint at the home position,
 * the snapping and the reports of grabbing and letting go. `GrabAndMove` leaves the button
 * pressed, so each test decides how the drag ends. A drop 200 pixels away leaves the part there,
 * while one 60 pixels away brings it home. The last test drives a socket directly, without the
 * pointer.
 */
#include "study/sockets/SocketController.h"
#include "study/sockets/SocketVisualStateController.h"
#include "tests/study/support/StudyTest.h"

#include <QSignalSpy>

namespace movra::study {
namespace {

using namespace test;

class ManualAssemblyTest : public StudyTest
{
protected:
    ManualAssemblyTest()
    {
        LoadCourse();
        manualAssembly.SetEnabledManualAssembly(true);
        QObject::connect(&manualAssembly, &ManualAssembly::StateChanged, [this](Node* part, bool isGrabbed) {
            // A "+" marks a grab and a "-" a release. A nested part is reported along with the one
            // that carries it, so dragging Body gives two entries each way.
            reports.append((isGrabbed ? "+" : "-") + part->Name());
        });
    }

    SocketVisualStateController& Hint() const { return *body->GetComponent<SocketVisualStateController>(); }

    void GrabAndMove(QPoint by)
    {
        user.Press(CENTRE);
        user.MoveTo(CENTRE + by);
    }

    // The parts are created by these initializers and so exist before the constructor body loads
    // the course.
    Node* body = AddPart("Body", {0, 0, 0});
    Node* cap = AddPart("Cap", {0, 1, 0}, 0.5, body);
    QStringList reports;
    QSignalSpy movementEnds{&ManualAssembly::Events(), &ManualAssemblyEvents::OnManualAssemblyMovementEnd};
};

TEST_F(ManualAssemblyTest, APartFollowsThePointerAndStaysWhereItIsDroppedFarFromHome)
{
    const Vec3 eye = manager->GetCameraObject()->Position();

    GrabAndMove({200, 0});
    EXPECT_EQ(Hint().VisualState(), SocketVisualState::Visible);
    EXPECT_EQ(Hint().Ghost()->Position(), Vec3(0));
    EXPECT_EQ(Hint().Ghost()->GetComponent<MeshFilter>()->GetMesh(), body->GetComponent<MeshFilter>()->GetMesh());
    user.Release(CENTRE + QPoint(200, 0));
    Advance(1s);

    // The point compared lies half a unit in front of the centre of the part. It must have moved
    // on screen by the same 200 pixels as the pointer, give or take one.
    EXPECT_NEAR(PixelOf(body->Position() - Vec3(0, 0, 0.5)).x(), CENTRE.x() + 200, 1);
    EXPECT_LT(glm::distance(manager->GetCameraObject()->Position(), eye), 1e-6);
    EXPECT_EQ(Hint().Ghost(), nullptr);
    EXPECT_FALSE(course->IsModelAssembled());
    EXPECT_EQ(reports, QStringList({"+Body", "+Cap", "-Body", "-Cap"}));
}

TEST_F(ManualAssemblyTest, APartDroppedNearHomeGlidesInAndIsReleasedOnArrival)
{
    GrabAndMove({60, 0});
    EXPECT_EQ(Hint().VisualState(), SocketVisualState::Overlapping);
    user.Release(CENTRE + QPoint(60, 0));
    Advance(0.3);
    // Halfway through the glide just the two grabs are reported. The releases follow on arrival,
    // which makes four.
    EXPECT_EQ(reports.size(), 2);
    Advance(0.3);

    EXPECT_EQ(body->Position(), Vec3(0));
    EXPECT_TRUE(course->IsModelAssembled());
    EXPECT_EQ(reports.size(), 4);
}

TEST_F(ManualAssemblyTest, WithoutTheHintThereIsNoGhostButPartsStillSnap)
{
    manualAssembly.EnableHintMode(false);
    GrabAndMove({60, 0});
    EXPECT_EQ(Hint().Ghost(), nullptr);
    user.Release(CENTRE + QPoint(60, 0));
    Advance(0.6);

    EXPECT_EQ(body->Position(), Vec3(0));
}

TEST_F(ManualAssemblyTest, ADragEndsEvenWithControlHeld)
{
    GrabAndMove({200, 0});
    // The key goes down in the middle of the drag, so the release arrives with a modifier the
    // press did not have.
    user.KeyDown(Qt::Key_Control);
    user.Release(CENTRE + QPoint(200, 0));
    user.KeyUp(Qt::Key_Control);

    EXPECT_TRUE(reports.contains("-Body"));
    EXPECT_EQ(movementEnds.size(), 1);
}

TEST_F(ManualAssemblyTest, ADragEndsEvenAfterDraggingWasSwitchedOff)
{
    GrabAndMove({200, 0});
    // Switching off must not swallow the release, or the part would stay grabbed with no movement
    // end reported.
    manualAssembly.SetEnabledManualAssembly(false);
    user.Release(CENTRE + QPoint(200, 0));

    EXPECT_TRUE(reports.contains("-Body"));
    EXPECT_EQ(movementEnds.size(), 1);
}

TEST_F(ManualAssemblyTest, APartWithoutARendererTurnsAndZoomsAboutItsSubtree)
{
    // The group has no mesh of its own; its child lies 2 units from the group's origin, which
    // tells the two possible centres of rotation apart.
    Node* group = model->CreateChild("Group");
    const Node* box = AddBox("Box", {2, 0, 0}, 1, group);
    auto* socket = group->AddComponent<SocketController>();
    socket->Init({}, &manager->GetCamera());
    const auto drag = [&](ManipulationMode mode, Vec2 delta) {
        socket->SwitchManipulationMode(mode);
        socket->OnBeginDrag({});
        socket->OnDrag({.Delta = delta});
        socket->OnEndDrag({});
    };

    // A small zoom must still count as being in place.
    drag(ManipulationMode::Zoom, {50, 0});
    EXPECT_TRUE(socket->IsInPlace());

    drag(ManipulationMode::Rotation, {180, 0});
    // A drag of 180 pixels turns the group by -90 degrees, read back as 270. The box keeps its
    // position because the turn is about the centre of the subtree.
    EXPECT_NEAR(group->EulerAngles().y, 270, 1e-6);
    EXPECT_LT(glm::distance(box->Position(), Vec3(2, 0, 0)), 1e-6);
    EXPECT_FALSE(socket->IsInPlace());

    drag(ManipulationMode::Zoom, {1280, 720});
    // Measured from (0, 0, -5), the box was about 5.39 away at home and ends 2 units farther, at
    // about 7.39. The earlier small zoom adds nothing to that.
    EXPECT_NEAR(glm::distance(box->Position(), Vec3(0, 0, -5)), std::hypot(2, 5) + 2, 1e-6);
}

} // namespace
} // namespace movra::study
