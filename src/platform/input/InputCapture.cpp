/*
 * Turns the Qt events of a window into the InputFrame that the Input functions read. The event
 * filter records events as changes in the queue _changes, and Advance, at the start of a frame,
 * applies changes from the front until an Apply overload returns false. False means that the
 * change must wait for a later frame, so that a quick tap still shows as a press and then a
 * release. A refusing overload must leave the frame untouched, because the same change is tried
 * again.
 */
#include "platform/input/InputCapture.h"

#include "platform/input/InputFrame.h"
#include "platform/input/InterfaceHitTest.h"
#include "platform/runtime/FrameLoop.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <map>

namespace movra {
namespace {

constexpr double WHEEL_NOTCH = 120;

// Qt gives both Control keys one code and names letters by the layout, so these go by their XKB key codes.
constexpr quint32 RIGHT_CONTROL_CODE = 105;
const std::map<quint32, Qt::Key> LATIN_KEYS = {
    {24, Qt::Key_Q}, {25, Qt::Key_W}, {26, Qt::Key_E},         {38, Qt::Key_A},
    {39, Qt::Key_S}, {40, Qt::Key_D}, {49, Qt::Key_QuoteLeft}, {51, Qt::Key_Backslash},
};

// A Cyrillic letter on the key with code 38 becomes Key_A. Latin layouts keep their own letters,
// and a key missing from the table keeps its Qt code.
int KeyOf(const QKeyEvent& event)
{
    const bool isNonLatinCharacter = event.key() > Qt::Key_ydiaeresis && event.key() < Qt::Key_Escape;
    const auto latin = LATIN_KEYS.find(event.nativeScanCode());
    return isNonLatinCharacter && latin != LATIN_KEYS.end() ? latin->second : event.key();
}

bool ButtonsChanged(const InputFrame& frame)
{
    return (frame.Buttons.Pressed | frame.Buttons.Released) != Qt::NoButton;
}

} // namespace

InputCapture::InputCapture(QQuickWindow& window, QQuickItem& interfaceRoot) : _window(&window)
{
    InterfaceHitTest::SetRoot(&interfaceRoot);
    // The frame is shared state; clearing it here and in the destructor keeps held keys from
    // passing from one capture to the next.
    InputFrame::Current() = {};
    window.installEventFilter(this);
    connect(&FrameLoop::Instance(), &FrameLoop::FrameBegan, this, &InputCapture::Advance);
}

InputCapture::~InputCapture()
{
    InputFrame::Current() = {};
}

void InputCapture::Advance()
{
    InputFrame& frame = InputFrame::Current();
    frame.Age();
    InterfaceHitTest::Forget();
    if (_window)
        frame.ScreenSize = _window->size();
    // Stopping at the first refusal keeps the order of events. With A pressed, A released and B
    // pressed in the queue, one frame shows A down and the next shows A up and B down.
    while (!_changes.empty() && std::visit([](const auto& change) { return Apply(change); }, _changes.front()))
        _changes.pop_front();
}

bool InputCapture::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        Record(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        Record(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Wheel: {
        const auto& wheel = *static_cast<QWheelEvent*>(event);
        // The move goes first, so that the scroll is seen at the place where the wheel turned.
        _changes.emplace_back(MouseMove{ToScreen(wheel.position())});
        _changes.emplace_back(Wheel{wheel.angleDelta().y() / WHEEL_NOTCH});
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        Record(*static_cast<QTouchEvent*>(event));
        break;
    case QEvent::FocusOut:
        // Queued like the rest, so that keys pressed before it are still shown first.
        _changes.emplace_back(FocusLoss{});
        break;
    default:
        break;
    }
    // False passes the event on, so the interface still receives what is recorded here.
    return false;
}

void InputCapture::Record(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return;
    const bool isLeftControl = event.key() == Qt::Key_Control && event.nativeScanCode() != RIGHT_CONTROL_CODE;
    const KeyChange change{KeyOf(event), event.type() == QEvent::KeyPress, isLeftControl};
    // Counted on arrival and taken back when the press is applied, so IsKeyPressWaiting knows of
    // it in between.
    if (change.IsDown)
        ++InputFrame::Current().KeyPressesWaiting[change.Key];
    _changes.emplace_back(change);
}

void InputCapture::Record(const QMouseEvent& event)
{
    // Qt repeats a touch that no item took as a mouse event.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return;
    const QPointF position = ToScreen(event.position());
    _changes.emplace_back(MouseMove{position});
    if (event.type() == QEvent::MouseMove)
        return;
    const bool isDown = event.type() == QEvent::MouseButtonPress;
    _changes.emplace_back(ButtonChange{event.button(), isDown, FrameLoop::Instance().Time(Clock::Real),
                                       isDown && IsPressOnInterface(position)});
}

void InputCapture::Record(const QTouchEvent& event)
{
    if (event.type() == QEvent::TouchCancel) {
        // A cancel ends every finger still down, at its last recorded position, and leaves
        // _fingers empty.
        for (Touch finger : std::exchange(_fingers, {})) {
            finger.Phase = TouchPhase::Canceled;
            _changes.emplace_back(finger);
        }
        return;
    }
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen)
        return;

    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Stationary)
            continue;
        const TouchPhase phase = point.state() == QEventPoint::Pressed    ? TouchPhase::Began
                                 : point.state() == QEventPoint::Released ? TouchPhase::Ended
                                                                          : TouchPhase::Moved;
        Touch touch{point.id(), ToScreen(point.position()), {}, phase, FrameLoop::Instance().Time(Clock::Real)};
        // Set on first contact alone; Apply does not copy the flag to a finger already listed, so
        // the first answer stays.
        touch.BeganOnInterface = phase == TouchPhase::Began && IsPressOnInterface(touch.Position);
        _changes.emplace_back(touch);
        // Keeps the latest state of each finger still down, which a later cancel needs; a lifted
        // one is removed and not added again.
        std::erase_if(_fingers, [&](const Touch& finger) { return finger.Id == touch.Id; });
        if (!touch.IsLifted())
            _fingers.push_back(touch);
    }
}

bool InputCapture::IsPressOnInterface(QPointF screenPosition) const
{
    // Asked now, because a quick tap may have removed the item by the frame that shows the press.
    InterfaceHitTest::Forget();
    return InterfaceHitTest::IsOverInterface(screenPosition);
}

QPointF InputCapture::ToScreen(QPointF windowPosition) const
{
    // Flips y so that it counts from the bottom: in a window 600 high, (10.4, 20.6) becomes (10,
    // 579).
    return {std::round(windowPosition.x()), _window->height() - std::round(windowPosition.y())};
}

bool InputCapture::Apply(const KeyChange& change)
{
    InputFrame& frame = InputFrame::Current();
    auto& keys = frame.Keys;
    // A key changes once per frame at most, so a press and its release show in separate frames.
    if (keys.Pressed.contains(change.Key) || keys.Released.contains(change.Key))
        return false;
    if (change.IsLeftControl) {
        // The key qualifies the pointer input before it, which has to be seen first.
        if (ButtonsChanged(frame) || frame.Scroll != 0)
            return false;
        frame.LeftControlHeld = change.IsDown;
    }

    if (change.IsDown) {
        if (--frame.KeyPressesWaiting[change.Key] <= 0)
            frame.KeyPressesWaiting.remove(change.Key);
        keys.Held.insert(change.Key);
        keys.Pressed.insert(change.Key);
    } else if (keys.Held.remove(change.Key)) {
        // A key that went down in another window (Escape in a file dialog) is not released here.
        keys.Released.insert(change.Key);
    }
    return true;
}

bool InputCapture::Apply(const MouseMove& change)
{
    InputFrame& frame = InputFrame::Current();
    if (change.Position == frame.MousePosition)
        return true;
    // The pointer stays where the click was for that frame, and later movement waits. Otherwise
    // moves add up: from (10, 10) via (13, 10) to (13, 15) gives a delta of (3, 5).
    if (ButtonsChanged(frame))
        return false;
    frame.MouseDelta += change.Position - frame.MousePosition;
    frame.MousePosition = change.Position;
    return true;
}

bool InputCapture::Apply(const ButtonChange& change)
{
    InputFrame& frame = InputFrame::Current();
    // The way to a press is no part of the drag that follows it.
    if (ButtonsChanged(frame) || (change.IsDown && !frame.MouseDelta.isNull()))
        return false;
    frame.Buttons.Held.setFlag(change.Button, change.IsDown);
    (change.IsDown ? frame.Buttons.Pressed : frame.Buttons.Released) |= change.Button;
    frame.ButtonTime = change.Time;
    // A release leaves the flag alone, so it still tells where the press was.
    if (change.IsDown)
        frame.PressedOnInterface = change.OnInterface;
    return true;
}

bool InputCapture::Apply(const Wheel& change)
{
    InputFrame::Current().Scroll += change.Notches;
    return true;
}

bool InputCapture::Apply(const Touch& change)
{
    InputFrame& frame = InputFrame::Current();
    auto touch = std::ranges::find(frame.Touches, change.Id, &Touch::Id);
    if (touch == frame.Touches.end()) {
        // A finger whose start was not seen is ignored until it touches down anew.
        if (change.Phase != TouchPhase::Began)
            return true;
        frame.Touches.push_back(change);
    } else {
        // Tested before the wait below, so that a move to the same place does not hold up the
        // queue.
        const bool changesNothing = change.Phase == TouchPhase::Moved && change.Position == touch->Position;
        if (changesNothing)
            return true;
        // A touch that has just begun or been lifted has to be shown as such before it changes;
        // this also holds back a new touch that reuses the Id.
        if (touch->Phase == TouchPhase::Began || touch->IsLifted())
            return false;
        touch->Delta += change.Position - touch->Position;
        touch->Position = change.Position;
        touch->Phase = change.Phase;
        touch->Time = change.Time;
    }
    // The list cannot be empty here, as the finger was found or just added. MouseDelta is left as
    // it is.
    frame.MousePosition = frame.Touches.front().Position;
    return true;
}

bool InputCapture::Apply(const FocusLoss&)
{
    // Their releases will go to another window.
    InputFrame& frame = InputFrame::Current();
    // Cleared without entries in Released, so GetKeyUp does not report these keys.
    frame.Keys.Held.clear();
    frame.LeftControlHeld = false;
    return true;
}

} // namespace movra
