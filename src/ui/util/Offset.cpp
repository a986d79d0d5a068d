/*
 * Adds a translation to an item's transforms, once per item, and asks for an update only when the
 * shift really changes.
 */
#include "ui/util/Offset.h"

#include <QMatrix4x4>

namespace movra::ui {

Offset& Offset::Of(QQuickItem& item)
{
    auto* offset = item.findChild<Offset*>(QString(), Qt::FindDirectChildrenOnly);
    if (!offset) {
        // As a child of the item it is found by the next call and destroyed with the item.
        offset = new Offset(&item);
        offset->appendToItem(&item);
    }
    return *offset;
}

void Offset::Set(const QPointF& shift)
{
    if (std::exchange(_shift, shift) != shift)
        update();
}

void Offset::applyTo(QMatrix4x4* matrix) const
{
    matrix->translate(float(_shift.x()), float(_shift.y()));
}

} // namespace movra::ui
