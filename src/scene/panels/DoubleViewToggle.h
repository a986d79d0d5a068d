#pragma once

#include "platform/runtime/Tween.h"
#include "platform/stage/Component.h"
#include "scene/toolbars/DoubleToggle.h"
#include "ui/util/ObjectList.h"

namespace movra::scene {

/// An item with a place on either side: its left edge goes to the one marker, or its right edge to the other.
class ToggleItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target MEMBER target)
    Q_PROPERTY(QQuickItem* leftPosition MEMBER leftPosition)
    Q_PROPERTY(QQuickItem* rightPosition MEMBER rightPosition)

public:
    QQuickItem* target = nullptr;
    QQuickItem* leftPosition = nullptr;
    QQuickItem* rightPosition = nullptr;

    /// Where the target was put last.
    QPointF placedAt;
    Tween fade;
};

/// Brings items to the side whose toggle was switched on last, and fades the hidable ones out while both are off.
class DoubleViewToggle : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::scene::DoubleToggle* toggles MEMBER _toggles)
    Q_PROPERTY(QQmlListProperty<movra::scene::ToggleItem> items READ Items)
    Q_PROPERTY(QQmlListProperty<movra::scene::ToggleItem> hidableItems READ HidableItems)
    /// Lets both toggles be on at once.
    Q_PROPERTY(bool updatePositionOnly MEMBER _updatePositionOnly)

private:
    void Start() override;
    void LateTick() override;

    QQmlListProperty<ToggleItem> Items() { return _items.Property(this); }
    QQmlListProperty<ToggleItem> HidableItems() { return _hidableItems.Property(this); }

    void ToggleValueChanged(bool value, ui::Toggle* thisToggle, ui::Toggle* otherToggle);
    void UpdateItemsPosition();
    void ShowHidableItems(bool value);
    QPointF MarkerOf(const ToggleItem& item) const;
    QPointF PlaceOf(const ToggleItem& item) const;

    DoubleToggle* _toggles = nullptr;
    ui::ObjectList<ToggleItem> _items;
    ui::ObjectList<ToggleItem> _hidableItems;
    bool _updatePositionOnly = false;
    ui::Toggle* _lastToggled = nullptr;
};

} // namespace movra::scene
