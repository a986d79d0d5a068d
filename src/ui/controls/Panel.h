#pragma once

#include "platform/stage/Widget.h"

namespace movra::ui {

/// An area that keeps clicks, wheel and hover from whatever lies behind it.
class Panel : public Widget
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Panel(QQuickItem* parent = nullptr);

signals:
    /// A button went down on the panel itself, not on a control inside it.
    void PointerDown();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
    void hoverEnterEvent(QHoverEvent* event) override { event->accept(); }
    void hoverMoveEvent(QHoverEvent* event) override { event->accept(); }
};

} // namespace movra::ui
