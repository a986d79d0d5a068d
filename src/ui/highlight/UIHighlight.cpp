/*
 * Computes the hole that a highlight leaves around a target item. HighlightTargetUIObject picks
 * the target and corner radius, and FollowTarget brings the rectangle up to date, signalling only
 * if it has changed.
 */
#include "ui/highlight/UIHighlight.h"

#include "ui/util/Extensions.h"

namespace movra::ui {

void UIHighlight::HighlightTargetUIObject(QQuickItem* target)
{
    if (!target)
        return;
    _target = target;
    _shown = true;
    // The target comes before its children, so its own radius wins; an item without that property
    // reads as 0 and is passed over.
    for (const auto* item : QList{target} + Extensions::GetAllChildren(*target)) {
        if (const double radius = item->property("radius").toDouble(); radius > 0) {
            _holeRadius = radius;
            break;
        }
    }
    FollowTarget();
    emit Changed();
}

void UIHighlight::Hide()
{
    _target = nullptr;
    if (std::exchange(_shown, false))
        emit Changed();
}

void UIHighlight::FollowTarget()
{
    if (!_target) {
        Hide();
        return;
    }
    // Half the offset goes to each side: 20 by 10 grows a target of 100 by 40 to 120 by 50.
    const QSizeF margin = _sizeOffset / 2;
    const QRectF hole = mapRectFromScene(Extensions::GetGlobalRect(*_target))
                            .adjusted(-margin.width(), -margin.height(), margin.width(), margin.height());
    if (std::exchange(_hole, hole) != hole)
        emit Changed();
}

} // namespace movra::ui
