#pragma once

#include "platform/stage/Widget.h"

namespace movra::ui {

/// Where the pointer is and how far it has just moved, in window pixels, y down.
struct DragEvent
{
    QPointF Position;
    QPointF Delta;
};

/// A handle: an area that reports being pressed, dragged and released with the left button.
class OnDragObject : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qt::CursorShape cursorShape READ CursorShape WRITE SetCursorShape)

public:
    explicit OnDragObject(QQuickItem* parent = nullptr);

signals:
    void OnDragEvent(const movra::ui::DragEvent& event);
    void OnPointerDownEvent(const movra::ui::DragEvent& event);
    void OnPointerUpEvent(const movra::ui::DragEvent& event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Qt::CursorShape CursorShape() const;
    void SetCursorShape(Qt::CursorShape shape);

    QPointF _lastPosition;
};

} // namespace movra::ui
