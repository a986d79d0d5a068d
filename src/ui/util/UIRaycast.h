#pragma once

#include <QQuickItem>

namespace movra::ui {

/// Which interface items are under the mouse. An item is hit when it takes mouse buttons, as controls and panels do.
namespace UIRaycast {

/// Topmost first.
QList<QQuickItem*> GetObjectsUnderMouse(bool getOnlyFirst = false);
bool IsObjectUnderMouse(const QQuickItem* object, bool checkFirstOnly = false);
/// The ancestors of each object in turn, nearest first.
QList<QQuickItem*> GetAllParents(const QList<QQuickItem*>& objects);
QList<QQuickItem*> GetObjectsAndParentsUnderMouse(bool getOnlyFirst = false);
/// Whether the object, or something inside it, is hit.
bool IsObjectOrParentUnderMouse(const QQuickItem* object, bool checkFirstOnly = false);
bool IsObjectOrParentUnderMouse(const QList<QQuickItem*>& objects, bool checkFirstOnly = false);
/// The left button went down in this frame, on none of the objects and on nothing inside them.
bool WasPressedOutside(const QList<QQuickItem*>& objects);

} // namespace UIRaycast

} // namespace movra::ui
