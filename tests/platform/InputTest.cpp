/*
 * Sends mouse, key, focus and touch events to a stage's window and checks what Input and
 * InterfaceHitTest report. Events are taken in at once but show frame by frame, so the tests step
 * with Frames and read the state between steps. Positions are given to Qt from the top and read
 * back from the bottom.
 */
#include "platform/input/Input.h"
#include "platform/input/InterfaceHitTest.h"
#include "platform/runtime/Context.h"
#include "tests/platform/support/User.h"

#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace movra::test {
namespace {

class InputTest : public testing::Test
{
protected:
    // Carries a native scan code, which is what Input tells keys apart by. A frame is run before
    // returning, so the caller can read the new state at once.
    void SendKey(QEvent::Type type, int key, quint32 scanCode)
    {
        QKeyEvent event(type, key, {}, scanCode, 0, 0);
        QCoreApplication::sendEvent(&stage.Window(), &event);
        Frames();
    }

    Context context;
    Stage stage;
    // Declared after the stage, since it is built on it.
    User user{stage};
};

// The whole click arrives before the first frame, yet move, press and release each get a frame of
// their own, so code that polls once a frame misses none of them.
TEST_F(InputTest, AClickBetweenTwoFramesShowsAsMovePressAndRelease)
{
    QTest::mouseClick(&stage.Window(), Qt::RightButton, {}, {100, 20});

    Frames();
    // In a window 720 high, 20 from the top is 700 from the bottom.
    EXPECT_EQ(Input::MousePosition(), QPointF(100, 700));
    EXPECT_FALSE(Input::AnyKeyDown());
    Frames();
    EXPECT_TRUE(Input::GetMouseButtonDown(Qt::RightButton) && Input::GetMouseButton(Qt::RightButton));
    EXPECT_TRUE(Input::MouseDelta().isNull());
    Frames();
    EXPECT_TRUE(Input::GetMouseButtonUp(Qt::RightButton));
    EXPECT_FALSE(Input::GetMouseButton(Qt::RightButton));
    Frames();
    EXPECT_FALSE(Input::GetMouseButtonUp(Qt::RightButton));
}

TEST_F(InputTest, KeysGoByTheirPlaceAndAreLetGoWithTheFocus)
{
    SendKey(QEvent::KeyPress, Qt::Key_Control, 105);
    EXPECT_FALSE(Input::IsLeftControlHeld());
    SendKey(QEvent::KeyPress, Qt::Key_Control, 37);
    EXPECT_TRUE(Input::IsLeftControlHeld());
    // A Cyrillic letter from the place of W still counts as W.
    SendKey(QEvent::KeyPress, u'Ц', 25);
    EXPECT_TRUE(Input::GetKeyDown(Qt::Key_W));

    // Losing the focus lets go of all held keys, because their releases would go to another
    // window. A release without a known press, as for Escape, is not reported.
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(&stage.Window(), &focusOut);
    SendKey(QEvent::KeyRelease, Qt::Key_Escape, 9);
    EXPECT_FALSE(Input::GetKey(Qt::Key_W) || Input::IsLeftControlHeld());
    EXPECT_FALSE(Input::GetKeyUp(Qt::Key_Escape));
}

TEST_F(InputTest, FingersKeepTheirOrderAndAreNoMouse)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each statement sends one touch event when its temporary ends, so three events wait for the
    // first frame.
    QTest::touchEvent(&stage.Window(), screen.get()).press(0, {100, 100});
    QTest::touchEvent(&stage.Window(), screen.get()).stationary(0).press(1, {300, 100});
    QTest::touchEvent(&stage.Window(), screen.get()).release(0, {100, 100}).move(1, {310, 90});

    Frames();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[1].Phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButton(Qt::LeftButton));
    Frames();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
    // The finger went from y = 100 to 90 in Qt's terms, which is 10 upwards here.
    EXPECT_EQ(Input::Touches()[1].Delta, QPointF(10, 10));
    Frames();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The first finger is gone after its Ended frame, so index 0 is now the second one.
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Stationary);
    QTest::touchEvent(&stage.Window(), screen.get()).release(1, {310, 90});
}

TEST_F(InputTest, TheHitTestFollowsStackingClippingAndFading)
{
    // The large areas would cover the whole window if clipping, fading or the plain text were
    // misjudged. "top" is declared first and is above only through its z.
    WriteFile(TempPath("Hits.qml"), R"(import QtQuick
        Item {
            MouseArea { objectName: "top"; z: 1; width: 150; height: 150; onClicked: visible = false }
            MouseArea { objectName: "below"; width: 75; height: 75 }
            Item { width: 10; height: 10; clip: true; MouseArea { width: 900; height: 900 } }
            Item { opacity: 0; enabled: false; MouseArea { width: 900; height: 900 } }
            Text { text: "label"; width: 900; height: 900 }
        })");
    stage.Instantiate(TempPath("Hits.qml"), stage.SceneLayer(), context);

    EXPECT_EQ(InterfaceHitTest::ItemsAt({30, 690}), (QList{user.Find("top"), user.Find("below")}));
    EXPECT_FALSE(InterfaceHitTest::IsOverInterface({200, 600}));

    // The point lies in "top" but outside "below". The click hides "top", so nothing is under the
    // mouse afterwards, yet the press still counts as one on the interface.
    QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, {80, 80});
    Frames(2);
    EXPECT_FALSE(InterfaceHitTest::IsOverInterface(Input::MousePosition()));
    EXPECT_TRUE(Input::WasMousePressedOnInterface());
}

} // namespace
} // namespace movra::test
