#pragma once

#include "platform/render/DrawScene.h"

#include <QImage>
#include <QQuick3DTextureData>

namespace movra {

/// A picture in half floats stays so; a null one is white.
void SetPixels(QQuick3DTextureData& data, const QImage& picture);

/// The picture with sides that are powers of two, by repeating texels; one that would grow past 4096 stays as it is.
/// Mesa's software renderer compiles the making of levels anew in each process, some 50 ms for each mix of sides that
/// are powers of two and sides that are not, so every texture with levels gets such sides and they share one.
QImage WithLevelSides(const QImage& picture);

/// A picture as a texture, its top row at v = 0. One with levels gets sides that are powers of two.
class PictureTexture
{
public:
    enum class Use { Tiled, Clamped, Panorama, Flat };

    PictureTexture(DrawScene& scene, const QImage& picture, Use use);

    QVariant Texture() const { return QVariant::fromValue<QObject*>(_texture.get()); }

private:
    QQuick3DTextureData _data;
    DrawObject _texture;
};

} // namespace movra
