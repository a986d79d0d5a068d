#include "platform/render/PictureTexture.h"

#include <bit>

namespace movra {

namespace {

/// The nearest, so that a large picture is not made four times its size.
int NearestPowerOfTwo(int side)
{
    const auto below = std::bit_floor(unsigned(std::max(side, 1)));
    return int(unsigned(side) - below > below / 2 ? 2 * below : below);
}

} // namespace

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
    // Mesa's software renderer compiles the making of levels anew in each process, some 50 ms for each mix of sides
    // that are powers of two and sides that are not: with both sides powers of two, every texture shares one.
    const QSize sides(NearestPowerOfTwo(picture.width()), NearestPowerOfTwo(picture.height()));
    SetPixels(_data, hasLevels && sides != picture.size()
                         ? picture.scaled(sides, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         : picture);
    _texture = scene.Create("DrawnTexture", {{"textureData", QVariant::fromValue(&_data)},
                                             {"repeatsAcross", use == Use::Tiled || use == Use::Panorama},
                                             {"repeatsDown", use == Use::Tiled},
                                             {"generateMipmaps", hasLevels}});
}

} // namespace movra
