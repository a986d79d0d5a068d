#pragma once

#include <QPointF>
#include <QSize>

#include <vector>

namespace movra {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen during the current frame.
struct Touch
{
    int Id = 0;
    QPointF Position;
    QPointF Delta;
    TouchPhase Phase = TouchPhase::Began;
    /// When the latest event of the finger arrived, in real seconds.
    double Time = 0;
    bool BeganOnInterface = false;

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// The keys, buttons and fingers of the current frame, whoever took their events.
/// Positions are whole window pixels from the bottom left. "Down" and "Up" hold for one frame.
namespace Input {

/// Letter keys are also found by their place on a keyboard with a non-Latin layout.
bool GetKey(Qt::Key key);
bool GetKeyDown(Qt::Key key);
bool GetKeyUp(Qt::Key key);
/// A press of the key has arrived and shows in a later frame: it was made while a frame was held up, or behind
/// other changes that a frame shows first.
bool IsKeyPressWaiting(Qt::Key key);
/// A key or a mouse button went down, or a finger touched the screen.
bool AnyKeyDown();
bool IsLeftControlHeld();

bool GetMouseButton(Qt::MouseButton button);
bool GetMouseButtonDown(Qt::MouseButton button);
bool GetMouseButtonUp(Qt::MouseButton button);
/// Whether the latest press met the interface, as it was before the press changed it.
bool WasMousePressedOnInterface();
/// Follows the first finger on a touch screen.
QPointF MousePosition();
QPointF MouseDelta();
/// Wheel notches, positive away from the user.
double ScrollDelta();

/// In the order they touched down; a lifted finger is listed for one more frame.
const std::vector<Touch>& Touches();
int TouchCount();

/// The size of the window that positions refer to.
QSize ScreenSize();

} // namespace Input
} // namespace movra
