#pragma once

#include "ContentFolder.h"

#include <QSize>

namespace movra::packer {

inline constexpr QSize TilePreviewSize(332, 224);
inline constexpr QSize WindowPreviewSize(1352, 546);

/// The course's own preview.jpg or preview.png, cropped to `size`, as a JPEG picture; empty when it has none.
QByteArray OwnPreview(const Course& course, QSize size);

/// A JPEG picture of the course's model, filling the frame, in its location or before its background. Needs a display.
QByteArray DrawPreview(const Course& course, const ContentFolder& content, QSize size);

} // namespace movra::packer
