/*
 * Sends synthetic mouse and touch input through the window and checks whether the scene node, the
 * interface or the camera reacts. The fixture hangs a recorder on a group around a box, loads the
 * rig and turns two signals of the camera handler into words. Tests then compare event names,
 * click words and the camera position. Time is advanced explicitly, because the gap between two
 * clicks decides whether they count as a pair.
 */
#include "platform/world/Collider.h"
#include "scene/camera/TouchGesturesTracker.h"
#include "tests/scene/support/RigTest.h"

#include <QQuickWindow>
#include <QTest>

namespace movra::scene {
namespace {

using namespace test;

/// Notes the pointer events of its node.
class Recorder : public NodeComponent, public IPointerHandler
{
public:
    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Note("end", event); }
    void OnScroll(const PointerEvent& event) override { Note("scroll", event); }
    bool IsDraggaable() const override { return isDraggable; }

    QStringList events;
    PointerEvent last;
    bool isDraggable = false;

private:
    void Note(const char* name, const PointerEvent& event)
    {
        events.append(name);
        last = event;
    }
};

class GestureTest : public RigTest
{
protected:
    GestureTest()
    {
        Node* group = model->CreateChild("Group");
        AddBox("Box", Vec3(0), 2, group)->AddComponent<MeshCollider>();
        // The collider is on the box and the recorder on its parent, so a press on the box has to
        // reach the parent to be noted.
        part = group->AddComponent<Recorder>();
        LoadRig();
        connect(&CameraManipulationsHandler::BackgroundClicked, "click");
        connect(&CameraManipulationsHandler::DoubleClicked, "double");
    }

    void connect(void (CameraManipulationsHandler::*signal)(), const char* name)
    {
        // The lambda keeps the bare `name` pointer, so callers must pass text that outlives the
        // connection, such as a literal.
        QObject::connect(handler, signal, handler, [this, name] { clicks.append(name); });
    }

    /// Moves two fingers by `steps` times their own step.
    void MoveFingers(QPoint first, QPoint firstStep, QPoint second, QPoint secondStep, int steps)
    {
        // A touch sequence sends its event when the temporary is destroyed, at the end of the
        // statement, so both fingers go down in one event.
        QTest::touchEvent(&stage.Window(), screen.get()).press(0, first).press(1, second);
        for (int step = 0; step < steps; ++step) {
            Frames();
            QTest::touchEvent(&stage.Window(), screen.get()).move(0, first += firstStep).move(1, second += secondStep);
        }
        Frames();
        QTest::touchEvent(&stage.Window(), screen.get()).release(0, first).release(1, second);
        Advance(2s);
    }

    const std::unique_ptr<QPointingDevice> screen{QTest::createTouchDevice()};
    Recorder* part;
    QStringList clicks;
};

TEST_F(GestureTest, ThePressedObjectKeepsTheGesture)
{
    part->isDraggable = true;
    user.Press(CENTRE);
    // Nine pixels give no event yet; the tenth gives "begin drag", the jump to the background the
    // second "drag", and the release "up" before "end".
    user.MoveTo(CENTRE + QPoint(9, 0));
    user.MoveTo(CENTRE + QPoint(10, 0));
    user.MoveTo(BACKGROUND);
    user.Release(BACKGROUND);

    EXPECT_EQ(part->events.join(' '), "down begin drag drag up end");
    EXPECT_EQ(part->last.PressPosition, Vec2(640, 360));
    EXPECT_EQ(part->last.Position, Vec2(100, 620));
    // The camera is 5 away from the centre of a box with edge 2, so the press hits the near face
    // at 5 - 1 = 4.
    EXPECT_NEAR(part->last.PressDistance, 4, 1e-4);
    EXPECT_EQ(handler->CameraPosition(), Vec3(0, 0, -5));

    part->isDraggable = false;
    user.Drag(CENTRE, BACKGROUND);
    EXPECT_LT(handler->CameraPosition().y, -1);
}

TEST_F(GestureTest, TheInterfaceComesFirst)
{
    WriteFile(TempPath("Cover.qml"), "import QtQuick\nMouseArea { width: 1200; height: 800 }");
    stage.Instantiate(TempPath("Cover.qml"), stage.SceneLayer(), services);

    user.Click(BACKGROUND);
    user.Scroll(CENTRE, 3);
    user.Drag(CENTRE, {1200, 700});
    user.Drag(CENTRE, {1200, 700}, Qt::RightButton);
    Advance(1s);

    EXPECT_EQ(part->events + clicks, QStringList());
    EXPECT_EQ(handler->CameraPosition(), Vec3(0, 0, -5));
}

TEST_F(GestureTest, BackgroundClicksAreShortAndPairUpWhenCloseTogether)
{
    // The cases put the limits between 50 and 70 px and between 0.27 and 0.4 s. A second click
    // that pairs up is reported as "double" in place of another "click".
    const struct
    {
        double pause;
        int distance;
        const char* expected;
    } cases[] = {
        {0, 0, "click double"}, {0.27, 50, "click double"}, {0.27, 70, "click click"}, {0.4, 0, "click click"}};
    for (const auto& [pause, distance, expected] : cases) {
        user.Click(BACKGROUND);
        Advance(pause);
        user.Click(BACKGROUND + QPoint(distance, 0));
        Advance(1s);
        EXPECT_EQ(std::exchange(clicks, {}).join(' '), expected) << pause << " s, " << distance << " px";
    }

    user.Press(BACKGROUND);
    Advance(0.2s);
    user.Release(BACKGROUND);
    EXPECT_EQ(clicks, QStringList());
}

TEST_F(GestureTest, ASlowPinchZoomsAllTheWayOnTheBackgroundAndOnTheModel)
{
    for (const QPoint middle : {QPoint(200, 100), CENTRE}) {
        handler->SetCameraState({0, 0, -5}, Vec3(0));
        // The fingers start 100 px apart and end 100 + 25 * 4 = 200 px apart, so the camera
        // distance of 5 should about halve, to between 2.0 and 2.6.
        MoveFingers(middle - QPoint(50, 0), {-2, 0}, middle + QPoint(50, 0), {2, 0}, 25);
        EXPECT_NEAR(handler->CameraPosition().z, -2.3, 0.3) << middle.x();
    }
    EXPECT_EQ(clicks, QStringList());
}

TEST_F(GestureTest, TwoFingersPanAndOneOrbits)
{
    MoveFingers(BACKGROUND, {0, 5}, BACKGROUND + QPoint(80, 0), {0, 5}, 10);
    EXPECT_EQ(PixelOf(Vec3(0)), CENTRE + QPoint(0, 50));

    QTest::touchEvent(&stage.Window(), screen.get()).press(0, BACKGROUND);
    QTest::touchEvent(&stage.Window(), screen.get()).move(0, BACKGROUND + QPoint(320, 0));
    Frames(2);
    QTest::touchEvent(&stage.Window(), screen.get()).release(0, BACKGROUND + QPoint(320, 0));
    EXPECT_NEAR(manager->GetCameraObject()->EulerAngles().y, 90, 1e-3);
}

TEST_F(GestureTest, PinchingInCloseUpPushesTheTargetAhead)
{
    handler->SetCameraState({0, 0, -0.05}, Vec3(0));
    // The signal is emitted directly, without touches. From a distance of 0.05 the target moves
    // 0.005 away from the camera.
    emit manager->GetNode()->GetComponentInChildren<TouchGesturesTracker>()->Pinched(0.5, Vec2(0));
    EXPECT_NEAR(handler->CameraTarget().z, 0.005, 1e-9);
}

} // namespace
} // namespace movra::scene
