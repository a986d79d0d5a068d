#pragma once

#include "platform/runtime/Error.h"
#include "platform/runtime/Task.h"

#include <QImage>

namespace movra::ui {

/// The file is missing or holds no readable picture.
class TextureRequestError : public Error
{
public:
    using Error::Error;
};

namespace AsyncTextureLoader {

/// Reads a picture file off the main loop, whatever its extension says. Logs and throws `TextureRequestError`.
Task<QImage> GetTexture(QString path);

} // namespace AsyncTextureLoader

/// Stretches pictures to a size; `Qt::SmoothTransformation` filters, `Qt::FastTransformation` does not.
namespace GPUTextureScaler {

QImage Scaled(const QImage& texture, int width, int height, Qt::TransformationMode mode = Qt::SmoothTransformation);
void Scale(QImage& texture, int width, int height, Qt::TransformationMode mode = Qt::SmoothTransformation);

} // namespace GPUTextureScaler

} // namespace movra::ui
