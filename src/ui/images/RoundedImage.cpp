/*
 * Paints the shape as a single path that starts halfway up the right edge and runs
 * counterclockwise through the corners. Changed, emitted by the setters and property writes,
 * triggers the repaint.
 */
#include "ui/images/RoundedImage.h"

#include <QPainter>
#include <QPainterPath>

namespace movra::ui {

RoundedImage::RoundedImage(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &RoundedImage::Changed, this, [this] { update(); });
}

void RoundedImage::SetRadii(const Corners& radii)
{
    _radii = radii;
    emit Changed();
}

void RoundedImage::paint(QPainter* painter)
{
    // The pen straddles the path, so moving it in by half the border keeps the outline inside the
    // item. A radius of 10 with a border of 4 gives arcs of radius 8, and the outer edge still
    // measures 10.
    const double inset = _borderWidth / 2;
    const QRectF box = boundingRect().adjusted(inset, inset, -inset, -inset);
    QPainterPath path({box.right(), box.center().y()});
    const auto corner = [&](const QPointF& point, double radius, double startAngle) {
        const double diameter = 2 * std::max(0.0, radius - inset);
        const QPointF origin(std::min(point.x(), box.right() - diameter), std::min(point.y(), box.bottom() - diameter));
        if (diameter > 0)
            path.arcTo({origin, QSizeF(diameter, diameter)}, startAngle, 90);
        else
            path.lineTo(point);
    };
    corner(box.topRight(), _radii.TopRight, 0);
    corner(box.topLeft(), _radii.TopLeft, 90);
    corner(box.bottomLeft(), _radii.BottomLeft, 180);
    corner(box.bottomRight(), _radii.BottomRight, 270);
    path.closeSubpath();

    painter->setPen(_borderWidth > 0 ? QPen(_borderColor, _borderWidth) : QPen(Qt::NoPen));
    painter->setBrush(_color);
    painter->drawPath(path);
}

} // namespace movra::ui
