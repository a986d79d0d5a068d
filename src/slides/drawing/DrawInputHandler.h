#pragma once

#include "slides/drawing/BrushController.h"

namespace movra::slides {

/// Turns presses and drags into brush strokes. It lies exactly over the brush controller.
class DrawInputHandler : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::slides::BrushController* brush MEMBER _brush)

public:
    DrawInputHandler();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QPointF PixelAt(const QMouseEvent& event) const;

    BrushController* _brush = nullptr;
    QPointF _previous;
    bool _isDragging = false;
};

} // namespace movra::slides
