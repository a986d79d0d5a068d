#pragma once

#include "platform/runtime/Error.h"
#include "platform/stage/Component.h"

#include <QPointer>

namespace movra::ui {

/// The item of a component as a `T`; throws when the template declares the component in another kind of item.
template <class T> T& ItemAs(const Component& component)
{
    if (auto* item = qobject_cast<T*>(component.Item()))
        return *item;
    throw Error(QString("%1 needs a %2").arg(component.metaObject()->className(), T::staticMetaObject.className()));
}

/// A component that only works inside an item of class `T`, such as a toggle.
template <class T> class ComponentOn : public Component
{
public:
    using Component::Component;

protected:
    T& Own() const { return ItemAs<T>(*this); }
};

/// The component of class `T` that is declared in `item`, or null.
template <class T> T* GetComponent(const QObject& item)
{
    return item.findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace movra::ui
