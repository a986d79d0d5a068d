#pragma once

#include "platform/world/Math.h"

#include <QPointF>

namespace movra {

inline Vec2 ToVec2(QPointF point)
{
    return {point.x(), point.y()};
}

/// What a mouse button or a finger does to a 3D object or the background. Positions are window pixels from the bottom
/// left.
struct PointerEvent
{
    static constexpr int MouseId = -1;

    /// A finger counts as the left button.
    Qt::MouseButton Button = Qt::LeftButton;
    int PointerId = MouseId;
    Vec2 Position{0};
    Vec2 PressPosition{0};
    /// The movement during this frame.
    Vec2 Delta{0};
    /// Wheel notches, positive away from the user.
    double ScrollDelta = 0;
    /// Counts presses that follow each other quickly on one target.
    int ClickCount = 0;
    bool IsDragging = false;
    /// Real seconds from the press to the release, as the events arrived.
    double PressDuration = 0;
    /// Where the press hit the object, and how far that was from the camera; zero on the background.
    Vec3 PressPoint{0};
    double PressDistance = 0;
    /// Where the pointer hit an object at the press or the release.
    Vec3 HitPoint{0};

    bool IsTouch() const { return PointerId != MouseId; }
};

/// Implemented by a node component that reacts to the pointer. It hears of hits on its node's colliders and on
/// those below that have no handler of their own. The pressed node keeps the gesture until the release.
class IPointerHandler
{
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Comes before OnEndDrag.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}

    /// True while a drag that starts here moves the object, so that the camera keeps still.
    virtual bool IsDraggaable() const { return false; }
};

} // namespace movra
