/*
 * Scrolls one axis of a Flickable through short-lived ScrollAxis objects, which keep offsets
 * within the scrollable range. The offset and scrolling methods need the flickable to be set
 * first.
 */
#include "ui/controls/ScrollRect.h"

#include "ui/controls/ScrollAxis.h"

namespace movra::ui {

double ScrollRect::Offset() const
{
    return ScrollAxis(*_flickable, _vertical).Offset();
}

void ScrollRect::SetOffset(double offset)
{
    ScrollAxis(*_flickable, _vertical).SetOffset(offset);
}

void ScrollRect::ScrollToEnd()
{
    SetOffset(ScrollAxis(*_flickable, _vertical).Range());
}

void ScrollRect::ScrollIntoView(const QQuickItem& item)
{
    const QRectF rect = item.mapRectToItem(_content, item.boundingRect());
    ScrollAxis(*_flickable, _vertical)
        .Reveal(_vertical ? rect.y() : rect.x(), _vertical ? rect.height() : rect.width());
}

void ScrollRect::KeepVisible(const QRectF& rect)
{
    ScrollAxis axis(*_flickable, _vertical);
    const double start = _vertical ? rect.top() : rect.left();
    const double end = _vertical ? rect.bottom() : rect.right();
    // Moves just far enough to show the end, but the start wins when both do not fit. In a view of
    // 100 at offset 0, a stretch from 150 to 170 gives offset 70.
    axis.SetOffset(std::min(start, std::max(axis.Offset(), end - axis.ViewLength())));
}

QPointF ScrollRect::Velocity() const
{
    return {_flickable->property("horizontalVelocity").toDouble(), _flickable->property("verticalVelocity").toDouble()};
}

void ScrollRect::StopMovement()
{
    QMetaObject::invokeMethod(_flickable, "cancelFlick");
}

} // namespace movra::ui
