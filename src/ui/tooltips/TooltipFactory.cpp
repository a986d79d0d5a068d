/*
 * Holds the single live tooltip: making one first destroys its predecessor, and the factory's own
 * end destroys the last one.
 */
#include "ui/tooltips/TooltipFactory.h"

#include "platform/runtime/Ownership.h"
#include "platform/stage/Stage.h"
#include "ui/util/Canvas.h"

namespace movra::ui {

TooltipFactory::~TooltipFactory()
{
    DestroyNow(_activeTooltip);
}

Tooltip* TooltipFactory::CreateTooltip(const QString& message)
{
    DestroyNow(_activeTooltip);
    _activeTooltip =
        static_cast<Tooltip*>(_stage.Instantiate("ui/tooltips/TooltipTemplate.qml", _stage.OverlayLayer(), _services));
    // Puts it above popups at 900 and windows at 100.
    _activeTooltip->setZ(Canvas::TooltipZ);
    _activeTooltip->ChangeLabel(message);
    return _activeTooltip;
}

} // namespace movra::ui
