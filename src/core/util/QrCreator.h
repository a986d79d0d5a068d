#pragma once

#include <QImage>

namespace movra::core {

/// Makes QR code pictures.
class QrCreator
{
public:
    /// No quality level reduces interface pictures, so this is always the size.
    static constexpr int ORIGINAL_RESOLUTION = 256;

    /// Opaque black modules on a transparent ground, without a margin. Throws Error when the value does not fit.
    static QImage Create(const QString& value);
};

} // namespace movra::core
