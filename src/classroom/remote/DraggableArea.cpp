/*
 * Moves the panel by one fraction, `_lowered`, which both the slide and the drag change through
 * `SetLowered`. `Show`, `Hide` and the end of a drag only set `_target`; `Tick` then closes the
 * distance frame by frame and clears it on arrival. Pressing the panel clears it too, so a slide
 * never works against the pointer.
 */
#include "classroom/remote/DraggableArea.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/stage/Stage.h"

namespace movra::classroom {

namespace {

/// Dropped lower than this, the panel hides.
constexpr double THRESHOLD = 0.2;
constexpr double SPEED = 3;
constexpr double ARRIVAL_PIXELS = 0.1;

} // namespace

void DraggableArea::Hide(bool immediately)
{
    // Set even for an immediate hide: the next `Tick` finds no distance left and clears it.
    _target = 1;
    if (immediately)
        SetLowered(1);
}

void DraggableArea::Tick()
{
    if (!_target)
        return;
    const double scale = Stage::Of(this)->CanvasScale();
    // The share of the remaining distance covered in this frame. At 0.02 s and scale 1 it is 0.06,
    // so a panel going from 1 to 0 reaches 0.94. The cap at 1 keeps a long frame from
    // overshooting.
    const double next = std::lerp(_lowered, *_target, std::min(FrameLoop::Instance().DeltaTime() * SPEED * scale, 1.0));
    // The fraction is turned into scaled pixels, since easing alone would only creep towards the
    // target. Within a tenth of a pixel the panel takes the exact value and the slide ends.
    if (std::abs(*_target - next) * height() * scale > ARRIVAL_PIXELS)
        SetLowered(next);
    else
        SetLowered(*std::exchange(_target, std::nullopt));
}

void DraggableArea::mousePressEvent(QMouseEvent* event)
{
    Panel::mousePressEvent(event);
    _target.reset();
    _grip = event->position().y();
}

void DraggableArea::mouseMoveEvent(QMouseEvent* event)
{
    // The position is relative to the panel, which itself moves. With height 200 and grip 50, a
    // pointer at 70 adds 0.1; once the panel has followed by 20, the pointer reads 50 again and
    // adds nothing.
    SetLowered(std::clamp(_lowered + (event->position().y() - _grip) / height(), 0.0, 1.0));
}

void DraggableArea::mouseReleaseEvent(QMouseEvent*)
{
    // Exactly 0.2 still stays. Either way the panel slides the rest of the way from where it was
    // dropped.
    const bool stays = _lowered <= THRESHOLD;
    emit OnActiveEvent(stays);
    _target = stays ? 0 : 1;
}

void DraggableArea::SetLowered(double lowered)
{
    _lowered = lowered;
    emit Changed();
}

} // namespace movra::classroom
