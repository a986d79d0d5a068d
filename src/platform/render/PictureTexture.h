#pragma once

#include "platform/render/DrawScene.h"

#include <QImage>
#include <QQuick3DTextureData>

namespace movra {

/// A picture in half floats stays so; a null one is white.
void SetPixels(QQuick3DTextureData& data, const QImage& picture);

/// A picture as a texture, its top row at v = 0.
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
