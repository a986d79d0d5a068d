/*
 * Moves items between a left and a right marker as two toggles change. A toggle going on picks the
 * side, places the items if that side is new, then either shows the hidable ones or switches the
 * other toggle off. `_lastToggled` holds the side, and the marker lookups depend on it.
 */
#include "scene/panels/DoubleViewToggle.h"

#include "ui/panels/DraggableWindow.h"
#include "ui/util/ComponentOn.h"

namespace movra::scene {
namespace {

void SetFirstIfWindow(QQuickItem& item)
{
    if (auto* window = ui::GetComponent<ui::DraggableWindow>(item))
        window->SetFirst();
}

} // namespace

void DoubleViewToggle::Start()
{
    ui::Toggle* left = _toggles->Left;
    ui::Toggle* right = _toggles->Right;
    connect(left, &ui::Toggle::ValueChanged, this, [=, this](bool value) { ToggleValueChanged(value, left, right); });
    connect(right, &ui::Toggle::ValueChanged, this, [=, this](bool value) { ToggleValueChanged(value, right, left); });

    // If both toggles start on, the left one is taken as the side.
    if (left->IsOn())
        ToggleValueChanged(true, left, right);
    else
        ToggleValueChanged(right->IsOn(), right, left);
    // Ends the fades just started, so the first state appears at once.
    for (const ToggleItem* item : _hidableItems.Live())
        item->fade.Complete();
}

void DoubleViewToggle::LateTick()
{
    // Markers move with the window's size. While they rest, an item stays where the user has dragged it.
    if (!_lastToggled)
        return;
    for (ToggleItem* item : _hidableItems.Live() + _items.Live()) {
        // `placedAt` keeps the marker's point, not the target's position, so a drag by the user
        // doesn't count as a change.
        if (const QPointF marker = MarkerOf(*item); marker != std::exchange(item->placedAt, marker))
            item->target->setPosition(PlaceOf(*item));
    }
}

void DoubleViewToggle::ToggleValueChanged(bool value, ui::Toggle* thisToggle, ui::Toggle* otherToggle)
{
    if (!value) {
        // When one toggle replaces the other, the other is on by now and the items stay visible.
        if (!otherToggle->IsOn())
            ShowHidableItems(false);
        return;
    }
    // The side must be stored before the items are placed, since MarkerOf reads it.
    if (std::exchange(_lastToggled, thisToggle) != thisToggle)
        UpdateItemsPosition();
    if (!otherToggle->IsOn() || _updatePositionOnly)
        ShowHidableItems(true);
    else
        otherToggle->SetIsOn(false);
}

void DoubleViewToggle::UpdateItemsPosition()
{
    for (ToggleItem* item : _hidableItems.Live() + _items.Live()) {
        item->placedAt = MarkerOf(*item);
        item->target->setPosition(PlaceOf(*item));
        SetFirstIfWindow(*item->target);
    }
}

void DoubleViewToggle::ShowHidableItems(bool value)
{
    for (ToggleItem* item : _hidableItems.Live()) {
        item->target->setEnabled(value);
        item->fade.Kill();
        item->fade = Tween::Property(item->target, "opacity", value ? 1 : 0, 200ms);
        SetFirstIfWindow(*item->target);
    }
}

QPointF DoubleViewToggle::MarkerOf(const ToggleItem& item) const
{
    const bool isLeft = _lastToggled == _toggles->Left;
    return item.target->parentItem()->mapFromItem(isLeft ? item.leftPosition : item.rightPosition, {});
}

QPointF DoubleViewToggle::PlaceOf(const ToggleItem& item) const
{
    // On the right, a marker at x 300 and a width of 120 put the item at x 180.
    return MarkerOf(item) - QPointF(_lastToggled == _toggles->Left ? 0 : item.target->width(), 0);
}

} // namespace movra::scene
