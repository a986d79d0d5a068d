/*
 * Shows the canvas as tiles, each with its own image node and texture. SetCanvas and Change
 * collect the changed area in one region and ask for an update; at the next paint, updatePaintNode
 * uploads the tiles that region touches and empties it. Pixels painted outside the area given to
 * Change may stay unseen.
 */
#include "slides/drawing/CanvasImage.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace movra::slides {

namespace {

constexpr int TILE = 256;

// A 600 by 300 picture gives six tiles, row by row, the last one 88 by 44 at (512, 256).
std::vector<QRect> TilesOf(const QRect& picture)
{
    std::vector<QRect> tiles;
    for (int y = 0; y < picture.height(); y += TILE) {
        for (int x = 0; x < picture.width(); x += TILE)
            tiles.push_back(QRect(x, y, TILE, TILE) & picture);
    }
    return tiles;
}

} // namespace

void CanvasImage::SetCanvas(const QImage& picture)
{
    _canvas = picture;
    Change(_canvas.rect());
}

QImage& CanvasImage::Change(const QRect& area)
{
    _stale += area;
    update();
    return _canvas;
}

void CanvasImage::geometryChange(const QRectF& now, const QRectF& before)
{
    Widget::geometryChange(now, before);
    update();
}

QSGNode* CanvasImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // At the same size, nodes and tiles agree in number and order, so one walk pairs them.
    if (std::exchange(_tiledSize, _canvas.size()) != _canvas.size())
        delete std::exchange(old, nullptr);
    QSGNode* root = old ? old : new QSGNode;
    const auto toItem =
        QTransform::fromScale(width() / std::max(1, _canvas.width()), height() / std::max(1, _canvas.height()));

    QSGNode* next = root->firstChild();
    for (const QRect& tile : TilesOf(_canvas.rect())) {
        auto* node = next ? static_cast<QSGImageNode*>(next) : window()->createImageNode();
        // Lets the node delete a texture when another replaces it.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        if (!next || _stale.intersects(tile))
            node->setTexture(window()->createTextureFromImage(_canvas.copy(tile)));
        node->setSourceRect({QPointF(), tile.size()});
        node->setRect(toItem.mapRect(QRectF(tile)));
        if (!next)
            root->appendChildNode(node);
        next = node->nextSibling();
    }
    _stale = {};
    return root;
}

} // namespace movra::slides
