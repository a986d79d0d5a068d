/*
 * Answers queries about input from the InputFrame that is current at the time of the call. No
 * state is kept here; InputCapture fills that frame, applying its queued changes when a frame
 * begins.
 */
#include "platform/input/Input.h"

#include "platform/input/InputFrame.h"

#include <algorithm>

namespace movra::Input {
namespace {

const InputFrame& Frame()
{
    return InputFrame::Current();
}

} // namespace

bool GetKey(Qt::Key key)
{
    return Frame().Keys.Held.contains(key);
}

bool GetKeyDown(Qt::Key key)
{
    return Frame().Keys.Pressed.contains(key);
}

bool GetKeyUp(Qt::Key key)
{
    return Frame().Keys.Released.contains(key);
}

bool IsKeyPressWaiting(Qt::Key key)
{
    // A key without an entry gives 0, and asking adds none.
    return Frame().KeyPressesWaiting.value(key) > 0;
}

bool AnyKeyDown()
{
    return !Frame().Keys.Pressed.isEmpty() || Frame().Buttons.Pressed != Qt::NoButton
           || std::ranges::any_of(Touches(), [](const Touch& touch) { return touch.Phase == TouchPhase::Began; });
}

bool IsLeftControlHeld()
{
    return Frame().LeftControlHeld;
}

bool GetMouseButton(Qt::MouseButton button)
{
    return Frame().Buttons.Held.testFlag(button);
}

bool GetMouseButtonDown(Qt::MouseButton button)
{
    return Frame().Buttons.Pressed.testFlag(button);
}

bool GetMouseButtonUp(Qt::MouseButton button)
{
    return Frame().Buttons.Released.testFlag(button);
}

bool WasMousePressedOnInterface()
{
    return Frame().PressedOnInterface;
}

QPointF MousePosition()
{
    return Frame().MousePosition;
}

QPointF MouseDelta()
{
    return Frame().MouseDelta;
}

double ScrollDelta()
{
    return Frame().Scroll;
}

const std::vector<Touch>& Touches()
{
    // The reference leads into the current frame, so its content changes as frames advance; copy
    // the list to keep it.
    return Frame().Touches;
}

int TouchCount()
{
    return static_cast<int>(Frame().Touches.size());
}

QSize ScreenSize()
{
    return Frame().ScreenSize;
}

} // namespace movra::Input
