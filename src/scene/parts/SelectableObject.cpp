/*
 * Compares each release with the last press and the last counted release to tell clicks from
 * double clicks.
 */
#include "scene/parts/SelectableObject.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/world/Node.h"

namespace movra::scene {
namespace {

constexpr double POINTER_CLICK_DELAY = 0.25;

} // namespace

void SelectableObject::OnPointerDown(const PointerEvent& event)
{
    _clickPoint = event.Position;
}

void SelectableObject::OnPointerUp(const PointerEvent& event)
{
    if (event.IsDragging || event.Button != Qt::LeftButton || event.Delta != Vec2(0))
        return;

    const bool isMotionless = event.Position == _clickPoint;
    const bool followsClick = FrameLoop::Instance().Time() - _lastPointerClickTime < POINTER_CLICK_DELAY;
    // Still releases at 5.0 and 5.2 make a double click, as 0.2 is under 0.25.
    if (event.ClickCount == 2 || (isMotionless && followsClick)) {
        emit OnDoubleClick(event.HitPoint);
        return;
    }
    // A release that moved is timed too, though it emits no click.
    _lastPointerClickTime = FrameLoop::Instance().Time();
    if (isMotionless)
        emit OnClick(GetNode());
}

} // namespace movra::scene
