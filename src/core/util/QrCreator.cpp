/*
 * Encodes a text with libqrencode and paints its modules pixel by pixel, centred in a square
 * picture of fixed size.
 */
#include "core/util/QrCreator.h"

#include "platform/runtime/Error.h"

#include <qrencode.h>

#include <memory>

namespace movra::core {

QImage QrCreator::Create(const QString& value)
{
    // Version 0 lets the library choose the smallest symbol that fits.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(value.toUtf8().constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1), QRcode_free);
    if (!code)
        throw Error(QString("Can't make a QR code of %1 characters").arg(value.size()));

    // Whole pixels for each module keep the edges sharp; what is left over surrounds the code.
    const int moduleSize = ORIGINAL_RESOLUTION / code->width;
    // A code 25 modules wide gets 10 pixels for each module, so it covers 250 pixels and starts at
    // offset 3.
    const int codeSize = moduleSize * code->width;
    const int offset = (ORIGINAL_RESOLUTION - codeSize) / 2;

    QImage picture(ORIGINAL_RESOLUTION, ORIGINAL_RESOLUTION, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < codeSize; ++y) {
        for (int x = 0; x < codeSize; ++x) {
            // Only the lowest bit tells black from white; the others describe the module's role.
            if (code->data[y / moduleSize * code->width + x / moduleSize] & 1)
                picture.setPixel(offset + x, offset + y, qRgb(0, 0, 0));
        }
    }
    return picture;
}

} // namespace movra::core
