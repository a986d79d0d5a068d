#pragma once

#include <QQuickItem>

#include <functional>

namespace movra::ui {

/// A ready-made item that a `ListView` adopts. The list recolours and shows the item's descendants whose `objectName`s
/// are "Label colored", "Icon colored" and "Pointer". An item of opacity 0 takes no room in the list.
class IListViewItem
{
public:
    virtual ~IListViewItem() = default;

    /// By default the implementing widget itself.
    virtual QQuickItem* Item() { return dynamic_cast<QQuickItem*>(this); }
    /// What the search looks through.
    virtual QString Name() const = 0;
    /// Calls `listener` whenever the item is switched on or off, for as long as `context` lives.
    virtual void SubscribeOnToggle(QObject* context, std::function<void(bool)> listener) = 0;
    /// Switches the item on.
    virtual void Toggle() = 0;
};

} // namespace movra::ui
