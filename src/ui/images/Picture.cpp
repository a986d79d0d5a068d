/*
 * Draws a QImage through one scene graph image node, with two rectangles deciding which part of
 * the image goes where. New images and style changes pass through Invalidate, which marks the
 * texture stale and asks for a repaint; updatePaintNode then uploads again and clears the mark.
 * Without a radius the image is uploaded as it is and the node crops and scales it, while a
 * positive radius uploads a copy that is already cropped, scaled and rounded.
 */
#include "ui/images/Picture.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace movra::ui {
namespace {

QRectF Centred(const QSizeF& size, const QSizeF& frame)
{
    return {QPointF(frame.width() - size.width(), frame.height() - size.height()) / 2, size};
}

} // namespace

Picture::Picture(QQuickItem* parent, FillMode fillMode) : QQuickItem(parent), _fillMode(fillMode)
{
    setFlag(ItemHasContents);
    connect(this, &Picture::StyleChanged, this, &Picture::Invalidate);
}

void Picture::SetImage(const QImage& image)
{
    if (image.cacheKey() == _image.cacheKey())
        return;
    _image = image;
    Invalidate();
    emit ImageChanged();
}

QRectF Picture::SourceRect() const
{
    // With a 100x100 item and a 400x200 image, the item's shape grows to 200x200, so the middle
    // square from x = 100 is taken.
    return _fillMode == Crop ? Centred(size().scaled(_image.size(), Qt::KeepAspectRatio), _image.size())
                             : QRectF(_image.rect());
}

QRectF Picture::TargetRect() const
{
    return _fillMode == Fit ? Centred(QSizeF(_image.size()).scaled(size(), Qt::KeepAspectRatio), size())
                            : boundingRect();
}

void Picture::Invalidate()
{
    _textureIsStale = true;
    update();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() == before.size())
        return;
    // Rounded corners are painted for one size, so a resize needs a new copy; a plain texture only
    // needs new rectangles.
    _textureIsStale |= _radius > 0;
    update();
}

QImage Picture::RoundedCopy() const
{
    // Never below one pixel a unit: the item may be scaled down for the moment, as in a window that is still growing.
    const double scale = std::max(1.0, mapRectToScene({0, 0, 1, 1}).width() * window()->effectiveDevicePixelRatio());
    const QSize pixels = (TargetRect().size() * scale).toSize().expandedTo({1, 1});
    // The aligned rectangle may reach past the image, where copy would add transparent pixels,
    // hence the intersection.
    const QImage scaled = _image.copy(SourceRect().toAlignedRect() & _image.rect())
                              .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage rounded(pixels, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaled);
    painter.drawRoundedRect(rounded.rect(), _radius * scale, _radius * scale);
    return rounded;
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (_image.isNull() || size().isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    // A new node has no texture even if the flag is clear, as when the item was empty for a while.
    if (!old || _textureIsStale) {
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(_radius > 0 ? RoundedCopy() : _image));
        _textureIsStale = false;
    }
    node->setSourceRect(_radius > 0 ? QRectF({}, node->texture()->textureSize()) : SourceRect());
    node->setRect(TargetRect());
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

} // namespace movra::ui
