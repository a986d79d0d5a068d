#include "platform/render/PictureTexture.h"

#include <bit>

namespace movra {

namespace {

constexpr unsigned LARGEST_LEVELLED_SIDE = 4096;

} // namespace

QImage WithLevelSides(const QImage& picture)
{
    const unsigned width = std::bit_ceil(unsigned(std::max(picture.width(), 1)));
    const unsigned height = std::bit_ceil(unsigned(std::max(picture.height(), 1)));
    if (picture.isNull() || QSize(int(width), int(height)) == picture.size() || width > LARGEST_LEVELLED_SIDE
        || height > LARGEST_LEVELLED_SIDE)
        return picture;
    // Repeating texels keeps each one's colour, which a palette of flat colours needs, and drops none.
    return picture.scaled(int(width), int(height), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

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
    data.setTextureData({reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()});
}

PictureTexture::PictureTexture(DrawScene& scene, const QImage& picture, Use use)
{
    const bool hasLevels = !picture.isNull() && (use == Use::Tiled || use == Use::Clamped);
    SetPixels(_data, hasLevels ? WithLevelSides(picture) : picture);
    _texture = scene.Create("DrawnTexture", {{"textureData", QVariant::fromValue(&_data)},
                                             {"repeatsAcross", use == Use::Tiled || use == Use::Panorama},
                                             {"repeatsDown", use == Use::Tiled},
                                             {"generateMipmaps", hasLevels}});
}

} // namespace movra
