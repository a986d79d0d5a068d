/*
 * Copies an image into the data that Qt Quick 3D uploads and wraps it in a texture whose repeats
 * and mipmaps follow the use it is made for.
 */
#include "platform/render/PictureTexture.h"

namespace movra {

void SetPixels(QQuick3DTextureData& data, const QImage& picture)
{
    const bool halfFloats = picture.format() == QImage::Format_RGBA16FPx4;
    QImage pixels = halfFloats ? picture : picture.convertToFormat(QImage::Format_RGBA8888);
    if (pixels.isNull()) {
        pixels = QImage(1, 1, QImage::Format_RGBA8888);
        pixels.fill(Qt::white);
    }
    data.setSize(pixels.size());
    data.setFormat(halfFloats ? QQuick3DTextureData::RGBA16F : QQuick3DTextureData::RGBA8);
    // QByteArray copies the bytes, so pixels may end with the call.
    data.setTextureData({reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()});
}

PictureTexture::PictureTexture(DrawScene& scene, const QImage& picture, Use use)
{
    SetPixels(_data, picture);
    // The texture keeps a pointer to _data, which is declared first and so outlives it.
    _texture = scene.Create("DrawnTexture",
                            {{"textureData", QVariant::fromValue(&_data)},
                             {"repeatsAcross", use == Use::Tiled || use == Use::Panorama},
                             {"repeatsDown", use == Use::Tiled},
                             {"generateMipmaps", !picture.isNull() && (use == Use::Tiled || use == Use::Clamped)}});
}

} // namespace movra
