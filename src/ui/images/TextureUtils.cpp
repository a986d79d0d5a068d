/*
 * Loads a picture on a worker and resizes pictures that are already in memory.
 */
#include "ui/images/TextureUtils.h"

#include "platform/runtime/Async.h"

#include <QImageReader>
#include <QUrl>

namespace movra::ui {

Task<QImage> AsyncTextureLoader::GetTexture(QString path)
{
    // The path is captured by copy because the lambda runs on a worker. A failed read gives a null
    // image, which is turned into an exception here so that callers need not test for null.
    const auto read = [path] {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        if (image.isNull())
            throw TextureRequestError(reader.errorString());
        return image;
    };
    try {
        co_return co_await RunOnWorker(read);
    } catch (const Error& error) {
        qInfo().noquote() << "Texture is not loaded! Path =" << QUrl::fromLocalFile(path).toString();
        qInfo().noquote() << error.Message();
        throw;
    }
}

// Proportions are not kept, and a width or height of zero or less gives a null image.
QImage GPUTextureScaler::Scaled(const QImage& texture, int width, int height, Qt::TransformationMode mode)
{
    return texture.scaled(width, height, Qt::IgnoreAspectRatio, mode);
}

void GPUTextureScaler::Scale(QImage& texture, int width, int height, Qt::TransformationMode mode)
{
    texture = Scaled(texture, width, height, mode);
}

} // namespace movra::ui
