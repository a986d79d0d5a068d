#pragma once

#include "platform/world/Math.h"

#include <QImage>

namespace movra {

/// The surroundings that light every model and that its metal mirrors: a photographer's studio with soft boxes.
/// The picture is a column of octahedral maps, ever more blurred, the last one for matt surfaces; see
/// shaders/Surface.frag.
QImage PaintStudioLight(const Rgba& ambient);

} // namespace movra
