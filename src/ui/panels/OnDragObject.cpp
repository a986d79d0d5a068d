/*
 * Turns left-button mouse events into press, drag and release signals. A press records the start
 * position, from which the first move takes its delta.
 */
#include "ui/panels/OnDragObject.h"

#include <QCursor>

namespace movra::ui {

OnDragObject::OnDragObject(QQuickItem* parent) : Widget(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Stops an ancestor such as a `Flickable` from taking over the drag.
    setKeepMouseGrab(true);
    SetCursorShape(Qt::SizeAllCursor);
}

Qt::CursorShape OnDragObject::CursorShape() const
{
    return cursor().shape();
}

void OnDragObject::SetCursorShape(Qt::CursorShape shape)
{
    setCursor(shape);
}

void OnDragObject::mousePressEvent(QMouseEvent* event)
{
    _lastPosition = event->scenePosition();
    emit OnPointerDownEvent({_lastPosition, {}});
}

void OnDragObject::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position = event->scenePosition();
    // `std::exchange` returns the old position while storing the new one: from (100, 50) to (104,
    // 47) the delta is (4, -3).
    emit OnDragEvent({position, position - std::exchange(_lastPosition, position)});
}

void OnDragObject::mouseReleaseEvent(QMouseEvent* event)
{
    emit OnPointerUpEvent({event->scenePosition(), {}});
}

} // namespace movra::ui
