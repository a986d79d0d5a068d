/*
 * Mirrors a Flickable's scroll position and moves it by dragging. SetValue does not store the
 * value: it scrolls the flickable, whose change signals lead back to FollowFlickable, where value
 * and size are updated. Handle position and length are computed from those two and the bar's own
 * length.
 */
#include "ui/controls/Scrollbar.h"

#include "ui/controls/ScrollAxis.h"

#include <QCursor>

namespace movra::ui {

Scrollbar::Scrollbar(QQuickItem* parent) : Selectable(parent)
{
    // Stops a surrounding Flickable from taking over the drag, and makes Selectable keep the
    // pressed state when the pointer leaves the bar.
    setKeepMouseGrab(true);
    setActiveFocusOnTab(false);
    setCursor(Qt::ArrowCursor);
    connect(this, &Scrollbar::OrientationChanged, this, &Scrollbar::FollowFlickable);
}

void Scrollbar::SetFlickable(QQuickItem* flickable)
{
    if (_flickable)
        _flickable->disconnect(this);
    _flickable = flickable;
    if (!flickable)
        return;
    // Connected by name because the class of a Flickable is not public, so FollowFlickable has to
    // stay a slot.
    for (const char* signal : {SIGNAL(contentXChanged()), SIGNAL(contentYChanged()), SIGNAL(contentWidthChanged()),
                               SIGNAL(contentHeightChanged()), SIGNAL(widthChanged()), SIGNAL(heightChanged())})
        connect(flickable, signal, this, SLOT(FollowFlickable()));
    FollowFlickable();
}

void Scrollbar::SetValue(double value)
{
    if (!_flickable)
        return;
    ScrollAxis axis(*_flickable, _vertical);
    axis.SetOffset(value * axis.Range());
}

double Scrollbar::HandleLength() const
{
    constexpr double Shortest = 56;
    // On a bar of 400, a size of 0.05 would give 20 and is raised to 56; a bar of 40 is filled
    // entirely.
    return std::min(Length(), std::max(Shortest, _size * Length()));
}

void Scrollbar::FollowFlickable()
{
    if (!_flickable)
        return;
    const ScrollAxis axis(*_flickable, _vertical);
    const bool scrolls = axis.Range() > 0.5 && axis.ViewLength() > 0;
    const double size = scrolls ? axis.ViewLength() / axis.ContentLength() : 1;
    const double value = scrolls ? std::clamp(axis.Offset() / axis.Range(), 0.0, 1.0) : 0;
    if (std::exchange(_size, size) != size)
        emit SizeChanged();
    if (std::exchange(_value, value) != value)
        emit ValueChanged(value);
    emit Changed();
}

void Scrollbar::PointerPressed(const QPointF& point)
{
    _grip = Along(point) - HandleStart();
    // A press on the handle keeps the grabbed spot under the pointer; a press elsewhere centres
    // the handle there.
    if (_grip < 0 || _grip > HandleLength())
        _grip = HandleLength() / 2;
    PointerMoved(point);
}

void Scrollbar::PointerMoved(const QPointF& point)
{
    // With a bar of 400 and a handle of 56, travel is 344; a pointer at 200 with grip 28 gives
    // 0.5.
    if (const double travel = Length() - HandleLength(); travel > 0)
        SetValue((Along(point) - _grip) / travel);
}

void Scrollbar::geometryChange(const QRectF& now, const QRectF& before)
{
    Selectable::geometryChange(now, before);
    emit Changed();
}

} // namespace movra::ui
