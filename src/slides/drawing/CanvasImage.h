#pragma once

#include "platform/stage/Widget.h"

#include <QImage>
#include <QRegion>

namespace movra::slides {

/// Shows a picture that is being painted on, stretched over the item. It is kept in tiles on the graphics card, so a
/// brush stroke sends only the few that it touches.
class CanvasImage : public Widget
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QSize pictureSize READ PictureSize NOTIFY Changed)

public:
    CanvasImage() { setFlag(ItemHasContents); }

    const QImage& Canvas() const { return _canvas; }
    QSize PictureSize() const { return _canvas.size(); }

protected:
    void SetCanvas(const QImage& picture);
    /// The picture, for a change that stays inside `area`.
    QImage& Change(const QRect& area);

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    QImage _canvas;
    QSize _tiledSize;
    QRegion _stale;
};

} // namespace movra::slides
