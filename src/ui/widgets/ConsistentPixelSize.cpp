#include "ui/widgets/ConsistentPixelSize.h"

#include "platform/stage/Stage.h"

namespace movra::ui {

void ConsistentPixelSize::Start()
{
    connect(Stage::Of(this), &Stage::Resized, this, &ConsistentPixelSize::Resize);
    Resize();
}

void ConsistentPixelSize::Resize()
{
    // The implicit size, because layouts go by that one.
    const double scale = Stage::Of(this)->CanvasScale();
    if (_width)
        Item()->setImplicitWidth(_pixelsWidth / scale);
    if (_height)
        Item()->setImplicitHeight(_pixelsHeight / scale);
}

} // namespace movra::ui
