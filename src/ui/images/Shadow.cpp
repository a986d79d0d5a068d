/*
 * Builds the shadow as a mesh of nested rounded outlines whose opacity falls from the innermost
 * ring to nothing at the outermost. CreateNode makes the triangles once, since their indices
 * depend only on the constants. Each repaint then rewrites the positions and colours of the same
 * vertices, so a change of size or style needs no new node.
 */
#include "ui/images/Shadow.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace movra::ui {
namespace {

constexpr int Rings = 8;
// Six steps of 15 degrees span a quarter turn, with both ends of the arc included.
constexpr int PointsPerCorner = 7;
constexpr int PointsPerRing = 4 * PointsPerCorner;

/// Point `index` of the outline of `rect` with rounded corners, moved outwards by `spread`.
QPointF OutlinePoint(const QRectF& rect, double radius, double spread, int index)
{
    // Radius 16 moved by -4 gives corners of 12 around unchanged centres. Radius 4 moved by -10
    // stops at 0, and the inset becomes 10, so the outline keeps shrinking with sharp corners.
    const double cornerRadius = std::max(0.0, radius + spread);
    const double inset = cornerRadius - spread;
    const QRectF centres = rect.adjusted(inset, inset, -inset, -inset);
    const QPointF corners[] = {centres.bottomRight(), centres.bottomLeft(), centres.topLeft(), centres.topRight()};
    const int corner = index / PointsPerCorner;
    // As y points down, growing angles run clockwise on screen, matching the corner order that
    // starts at the bottom right.
    const double angle = (corner + double(index % PointsPerCorner) / (PointsPerCorner - 1)) * std::numbers::pi / 2;
    return corners[corner] + cornerRadius * QPointF(std::cos(angle), std::sin(angle));
}

QSGGeometryNode* CreateNode()
{
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), Rings * PointsPerRing,
                                     (Rings - 1) * PointsPerRing * 6);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    auto* index = geometry->indexDataAsUShort();
    for (int ring = 0; ring + 1 < Rings; ++ring) {
        for (int point = 0; point < PointsPerRing; ++point) {
            const int here = ring * PointsPerRing + point;
            // The modulo joins the last point, 27, to point 0 and closes the ring.
            const int next = ring * PointsPerRing + (point + 1) % PointsPerRing;
            for (const int vertex :
                 {here, next, here + PointsPerRing, next, next + PointsPerRing, here + PointsPerRing})
                *index++ = quint16(vertex);
        }
    }
    auto* node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

} // namespace

Shadow::Shadow(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Shadow::Changed, this, &QQuickItem::update);
}

void Shadow::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* Shadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = old ? static_cast<QSGGeometryNode*>(old) : CreateNode();
    const QRectF rect = boundingRect().translated(0, _offset);
    const double limit = std::min(width(), height()) / 2;
    const double radius = std::min(_radius, limit);
    // The innermost ring lies under the card, which spares filling the middle.
    const double innermost = -std::min(limit, std::max(_offset + 1, _blur * 0.6));

    auto* vertex = node->geometry()->vertexDataAsColoredPoint2D();
    for (int ring = 0; ring < Rings; ++ring) {
        const double t = double(ring) / (Rings - 1);
        // A smoothstep raised to a power: full opacity at t = 0, about a third at 0.5 and zero at
        // 1, so the edge fades without a visible rim.
        const double alpha = _color.alphaF() * std::pow(1 - t * t * (3 - 2 * t), 1.6);
        const auto premultiplied = [alpha](int channel) { return uchar(qRound(channel * alpha)); };
        for (int index = 0; index < PointsPerRing; ++index) {
            const QPointF point = OutlinePoint(rect, radius, std::lerp(innermost, _blur, t), index);
            (vertex++)->set(float(point.x()), float(point.y()), premultiplied(_color.red()),
                            premultiplied(_color.green()), premultiplied(_color.blue()), premultiplied(255));
        }
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace movra::ui
