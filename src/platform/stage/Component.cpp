/*
 * Ties a behaviour to the nearest enclosing item, so that it becomes active and inactive as that
 * item is shown and hidden.
 */
#include "platform/stage/Component.h"

#include "platform/stage/TemplateLifeCycle.h"

namespace movra {

Component::Component(QObject* parent) : QObject(parent)
{
    FollowItem();
}

QQuickItem* Component::Item() const
{
    for (QObject* above = parent(); above; above = above->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(above))
            return item;
    }
    return nullptr;
}

void Component::classBegin()
{
    TemplateLifeCycle::Declare(*this, *this);
}

void Component::componentComplete()
{
    // The constructor may have run without a parent, so the item is looked up again before the
    // behaviour is marked complete.
    FollowItem();
    TemplateLifeCycle::Complete(*this);
}

void Component::FollowItem()
{
    QQuickItem* const item = Item();
    if (!item)
        return;
    disconnect(_visibility);
    _visibility =
        connect(item, &QQuickItem::visibleChanged, this, [this, item] { SetCarrierActive(item->isVisible()); });
    SetCarrierActive(item->isVisible());
}

} // namespace movra
