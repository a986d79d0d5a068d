#pragma once

#include "platform/input/PointerEvent.h"
#include "platform/world/NodeBehaviour.h"

#include <limits>
#include <optional>

namespace movra {
class PointerRouter;
}

namespace movra::scene {

/// Turns mouse, wheel and fingers into camera gestures, in window pixels from the bottom left.
/// It gets the background's pointer events, and late in the frame polls for what began on a part.
class TouchGesturesTracker final : public NodeBehaviour, public IPointerHandler
{
    Q_OBJECT
public:
    explicit TouchGesturesTracker(PointerRouter& router);

    /// Drops everyone who listens to a gesture, except to BeganDrag.
    void ClearListeners();

    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

signals:
    void Swiped(const movra::Vec2& delta);
    /// `change` is that of the fingers' distance, as a share of it, within ±1.
    void Pinched(double change, const movra::Vec2& centre);
    void ScrollZoomed(double notches, const movra::Vec2& position);
    void Moved(const movra::Vec2& position, const movra::Vec2& delta);
    void BeganDrag();
    void EndedDrag();
    void BeganMove(const movra::Vec2& position);
    void DoubleClicked();
    void BackgroundClicked();

private:
    void Awake() override;
    void LateTick() override;

    void PollMouse();
    void PollTouches();
    void PollTwoFingers();
    void PollOneFinger();
    void DragWithFingers(const PointerEvent& event);
    void TryStartPinch();
    void ClaimPinch(const PointerEvent& event);
    void StepPinch(const Vec2& centre);
    void Zoom(double notches);
    void TestClick(const PointerEvent& event);

    PointerRouter& _router;

    bool _gestureStartedOverModel = false;
    bool _gestureStartedOverUI = false;
    bool _isPinching = false;
    double _previousPinchDistance = 0;
    bool _touchMoved = false;
    bool _isScrollProcessed = false;

    /// What the event path has taken over from the poll, until its drag ends.
    struct Drag
    {
        bool beginInvoked = false;
        bool isMoving = false;
        bool isMoveProcessed = false;
        bool isPanProcessed = false;
        std::optional<int> pinchPointer;
        std::optional<int> panPointer;
        std::optional<int> swipePointer;
    } _drag;

    Vec2 _lastPointerClickPosition{0};
    double _lastPointerClickTime = -std::numeric_limits<double>::infinity();
};

} // namespace movra::scene
