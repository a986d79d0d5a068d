/*
 * Turns mouse and touch input into gesture signals, from two sources: pointer event handlers, and
 * a poll in LateTick for gestures that no handler has dealt with. The flags in _drag and
 * _isScrollProcessed tell the poll what the handlers have already reported, so that one motion is
 * not signalled twice. Where a gesture started is recorded at the press and holds until the next
 * one. Pinch state is shared by both sources and is cleared when a drag ends or no finger is left.
 */
#include "scene/camera/TouchGesturesTracker.h"

#include "core/log/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InterfaceHitTest.h"
#include "platform/input/PointerRouter.h"
#include "platform/runtime/FrameLoop.h"

namespace movra::scene {
namespace {

constexpr double POINTER_CLICK_DELAY = 0.35;
constexpr double SINGLE_CLICK_TIME = 0.1;
constexpr double CLICK_RADIUS = 60;
constexpr double FINE_ZOOM_DIVISOR = 5;

// The index must be below the touch count; callers check that first.
const Touch& Finger(size_t index)
{
    return Input::Touches()[index];
}

double FingerDistance()
{
    return glm::length(ToVec2(Finger(0).Position - Finger(1).Position));
}

/// Above 0 when two fingers move the same way, below 0 when they move against each other.
double FingerAgreement()
{
    return QPointF::dotProduct(Finger(0).Delta, Finger(1).Delta);
}

// The left button pans only with Control held, other buttons do so by themselves.
bool Pans(Qt::MouseButton button)
{
    return button != Qt::LeftButton || Input::IsLeftControlHeld();
}

bool AnyPanButton(bool (*test)(Qt::MouseButton))
{
    return test(Qt::RightButton) || test(Qt::MiddleButton) || (test(Qt::LeftButton) && Input::IsLeftControlHeld());
}

} // namespace

TouchGesturesTracker::TouchGesturesTracker(PointerRouter& router) : _router(router) {}

void TouchGesturesTracker::Awake()
{
    _router.SetBackground(GetNode());
}

void TouchGesturesTracker::ClearListeners()
{
    using Self = TouchGesturesTracker;
    const auto clear = [this](auto... gestures) { (disconnect(this, gestures, nullptr, nullptr), ...); };
    clear(&Self::Swiped, &Self::Pinched, &Self::ScrollZoomed, &Self::Moved, &Self::EndedDrag, &Self::BeganMove,
          &Self::DoubleClicked, &Self::BackgroundClicked);
}

void TouchGesturesTracker::LateTick()
{
    if (Input::TouchCount() > 0) {
        PollTouches();
    } else {
        _isPinching = false;
        PollMouse();
    }
}

void TouchGesturesTracker::PollMouse()
{
    const Vec2 position = ToVec2(Input::MousePosition());
    const Vec2 delta = ToVec2(Input::MouseDelta());
    const bool hasMoved = delta != Vec2(0);

    // The start is judged only at the press, so a drag that later crosses the model or the
    // interface keeps its meaning.
    if (Input::GetMouseButtonDown(Qt::LeftButton) || AnyPanButton(Input::GetMouseButtonDown)) {
        _gestureStartedOverModel = _router.IsOverDraggable(position);
        _gestureStartedOverUI = Input::WasMousePressedOnInterface();
    }
    if (!_gestureStartedOverModel && !_gestureStartedOverUI) {
        if (Input::GetMouseButtonDown(Qt::LeftButton) && !_drag.beginInvoked)
            emit BeganDrag();
        if (Input::GetMouseButtonUp(Qt::LeftButton))
            _drag.beginInvoked = false;
        if (Input::GetMouseButton(Qt::LeftButton) && !Pans(Qt::LeftButton) && !_drag.isMoveProcessed && hasMoved)
            emit Swiped(delta);
    }
    // Unlike swipes, pans are also polled when they start over the model.
    if (!_gestureStartedOverUI) {
        if (AnyPanButton(Input::GetMouseButtonDown))
            emit BeganMove(position);
        if (AnyPanButton(Input::GetMouseButton) && !_drag.isPanProcessed && hasMoved)
            emit Moved(position, delta);
    }

    // The flag is read and cleared before the test, because a short-circuited condition could
    // leave it set and swallow a later scroll.
    const bool isScrollProcessed = std::exchange(_isScrollProcessed, false);
    if (Input::ScrollDelta() != 0 && !isScrollProcessed && !InterfaceHitTest::IsOverInterface(Input::MousePosition()))
        Zoom(Input::ScrollDelta());
}

void TouchGesturesTracker::PollTouches()
{
    if (Finger(0).Phase == TouchPhase::Began) {
        _gestureStartedOverModel = _router.IsOverDraggable(ToVec2(Finger(0).Position));
        _gestureStartedOverUI = Finger(0).BeganOnInterface;
    }
    if (_gestureStartedOverModel || _gestureStartedOverUI)
        return;
    if (Input::TouchCount() >= 2)
        PollTwoFingers();
    else if (!_drag.isMoving)
        PollOneFinger();
}

void TouchGesturesTracker::PollTwoFingers()
{
    TryStartPinch();
    const Touch& first = Finger(0);
    if (_isPinching) {
        if (!_drag.isMoving)
            StepPinch(ToVec2(first.Position + Finger(1).Position) / 2.0);
    } else if (!_drag.isMoveProcessed) {
        // Only the first finger is reported; adding the second would double the movement.
        if (first.Phase == TouchPhase::Moved)
            emit Moved(ToVec2(first.Position), ToVec2(first.Delta));
        else if (first.Phase == TouchPhase::Began)
            emit BeganMove(ToVec2(first.Position));
    }
}

void TouchGesturesTracker::PollOneFinger()
{
    const Touch& finger = Finger(0);
    if (finger.Phase == TouchPhase::Began) {
        _touchMoved = false;
    } else if (finger.Phase == TouchPhase::Moved) {
        _touchMoved = true;
        // EndedDrag is raised below only after such a movement, so a resting tap does not end a
        // drag that never was.
        emit Swiped(ToVec2(finger.Delta));
    } else if (finger.Phase == TouchPhase::Ended && _touchMoved) {
        emit EndedDrag();
    }
}

void TouchGesturesTracker::OnBeginDrag(const PointerEvent& event)
{
    emit BeganDrag();
    // Keeps PollMouse from raising BeganDrag again for this drag.
    _drag.beginInvoked = true;

    if (Input::TouchCount() >= 2) {
        ClaimPinch(event);
        if (Input::TouchCount() == 2 && !_drag.isMoving) {
            _drag.isMoving = true;
            _drag.panPointer = event.PointerId;
            emit BeganMove(event.Position);
        }
        // Only three or more fingers get here with isMoving unset, because two have set it just
        // above.
        if (!_drag.isMoving && !_isPinching)
            _drag.swipePointer = event.PointerId;
    }
    if (Pans(event.Button))
        emit BeganMove(event.Position);
}

void TouchGesturesTracker::OnDrag(const PointerEvent& event)
{
    if (event.IsTouch())
        DragWithFingers(event);
    if (Pans(event.Button)) {
        emit Moved(event.Position, event.Delta);
        // From now until the drag ends, PollMouse leaves panning to this handler.
        _drag.isPanProcessed = true;
    }
}

void TouchGesturesTracker::DragWithFingers(const PointerEvent& event)
{
    // The code below reads the second finger, so it must not run with fewer than two touches.
    if (Input::TouchCount() < 2) {
        if (event.PointerId == _drag.panPointer && !_isPinching)
            emit Swiped(event.Delta);
        return;
    }
    ClaimPinch(event);
    if (_isPinching && event.PointerId == _drag.pinchPointer)
        StepPinch(event.PressPosition);
    if (FingerAgreement() > 0 && event.PointerId == _drag.swipePointer) {
        emit Moved(event.Position, event.Delta);
        _drag.isMoveProcessed = true;
    }
}

void TouchGesturesTracker::OnEndDrag(const PointerEvent&)
{
    // The end of any pointer's drag resets the whole state. Fingers still down start afresh, and a
    // new pinch measures from their distance at that time.
    _drag = {};
    _isPinching = false;
    emit EndedDrag();
}

void TouchGesturesTracker::OnScroll(const PointerEvent& event)
{
    Zoom(event.ScrollDelta);
    _isScrollProcessed = true;
}

void TouchGesturesTracker::OnPointerUp(const PointerEvent& event)
{
    // Letting go after a pinch or a two-finger move is not a click.
    if (_isPinching || _drag.isMoving || _drag.isMoveProcessed)
        return;
    if (event.ClickCount == 2 && event.Button == Qt::LeftButton) {
        emit DoubleClicked();
        return;
    }
    const bool fingerMoved =
        Input::TouchCount() > 0 && Finger(0).Phase == TouchPhase::Ended && !Finger(0).Delta.isNull();
    if (!fingerMoved)
        TestClick(event);
}

// Needs at least two touches. Deltas of (3, 0) and (-2, 0) give -6 and start a pinch; if one
// finger rests the product is 0 and nothing starts. The distance is stored at once, so the first
// step measures only what changed since.
void TouchGesturesTracker::TryStartPinch()
{
    if (_isPinching || FingerAgreement() >= 0)
        return;
    _isPinching = true;
    _previousPinchDistance = FingerDistance();
}

void TouchGesturesTracker::ClaimPinch(const PointerEvent& event)
{
    TryStartPinch();
    // Also a pinch that the poll found before the drag began: from here on the poll leaves it alone.
    if (_isPinching && !_drag.pinchPointer)
        _drag.pinchPointer = event.PointerId;
}

void TouchGesturesTracker::StepPinch(const Vec2& centre)
{
    // The change is relative: from 100 to 110 is 0.1, and from 100 to 250 is cut from 1.5 to 1. A
    // previous distance of 0 is skipped to avoid dividing by it, but the new one is still kept for
    // the next step.
    const double previous = std::exchange(_previousPinchDistance, FingerDistance());
    if (previous > 0)
        emit Pinched(std::clamp((_previousPinchDistance - previous) / previous, -1.0, 1.0), centre);
}

void TouchGesturesTracker::Zoom(double notches)
{
    // With Control held one notch counts as 0.2.
    emit ScrollZoomed(Input::IsLeftControlHeld() ? notches / FINE_ZOOM_DIVISOR : notches,
                      ToVec2(Input::MousePosition()));
}

void TouchGesturesTracker::TestClick(const PointerEvent& event)
{
    // Both exchanges store this click while reading the last one, so a quick third click is again
    // a double click. A first tap held for 0.08 raises BackgroundClicked, since a second cannot be
    // foreseen; another one 0.3 later and 20 away raises DoubleClicked. A lone press of 0.1 or
    // longer raises neither.
    const double distance = glm::distance(event.Position, std::exchange(_lastPointerClickPosition, event.Position));
    const double elapsed =
        FrameLoop::Instance().Time() - std::exchange(_lastPointerClickTime, FrameLoop::Instance().Time());
    if (distance < CLICK_RADIUS && elapsed < POINTER_CLICK_DELAY) {
        core::Log::Print(QString("Distance = %1 Clicks delta time = %2").arg(distance).arg(elapsed));
        emit DoubleClicked();
    } else if (event.PressDuration < SINGLE_CLICK_TIME) {
        emit BackgroundClicked();
    }
}

} // namespace movra::scene
