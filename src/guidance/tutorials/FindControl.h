#pragma once

#include "platform/runtime/Error.h"

#include <QQuickItem>

namespace movra::guidance {

/// The item of that class and `objectName` on the canvas of `asker`, a visible one first; null when there is none.
/// An empty name matches nothing.
QQuickItem* FindControl(const QObject& asker, const QString& name, const QMetaObject& type);

template <class T = QQuickItem> T* FindControl(const QObject& asker, const QString& name)
{
    return static_cast<T*>(FindControl(asker, name, T::staticMetaObject));
}

/// The same for a control that a step cannot do without: throws when there is none.
template <class T> T& RequireControl(const QObject& asker, const QString& name)
{
    if (T* control = FindControl<T>(asker, name))
        return *control;
    throw Error("The tutorial cannot find the control " + name);
}

} // namespace movra::guidance
