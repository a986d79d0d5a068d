/*
 * Converts one entity's layout result from screen pixels to the overlay's units and tells the
 * bindings with a single Moved.
 */
#include "study/annotations/AnnotationMarker.h"

#include "platform/stage/Stage.h"
#include "study/annotations/AnnotationEntity.h"

namespace movra::study {

void AnnotationMarker::Show(const AnnotationEntity& entity)
{
    // A hidden marker keeps its last position.
    setVisible(entity.IsShown);
    if (!entity.IsShown)
        return;

    const Stage& stage = *Stage::Of(this);
    _point = stage.FromScreen(this, {entity.Point.x, entity.Point.y});
    _labelEnd = stage.FromScreen(this, {entity.LabelEnd.x, entity.LabelEnd.y});
    // A label grows away from its point.
    _labelPosition = _labelEnd - QPointF(_labelEnd.x() > _point.x() ? 0 : _label->width(), _label->height() / 2);
    // At a canvas scale of 2, a width of 4 pixels becomes 2 units.
    _lineWidth = entity.LineWidth / stage.CanvasScale();
    setZ(entity.OrderId);
    emit Moved();
}

} // namespace movra::study
