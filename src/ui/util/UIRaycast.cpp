/*
 * Takes the items that the hit test finds at the mouse and matches them, or their ancestors,
 * against given items. Each mouse query runs the hit test anew, so nothing is remembered between
 * calls.
 */
#include "ui/util/UIRaycast.h"

#include "platform/input/Input.h"
#include "platform/input/InterfaceHitTest.h"
#include "ui/util/Extensions.h"

namespace movra::ui {

namespace UIRaycast {

QList<QQuickItem*> GetObjectsUnderMouse(bool getOnlyFirst)
{
    const auto objects = InterfaceHitTest::ItemsAt(Input::MousePosition());
    // `mid` of an empty list is empty, so no hit needs no special case.
    return getOnlyFirst ? objects.mid(0, 1) : objects;
}

bool IsObjectUnderMouse(const QQuickItem* object, bool checkFirstOnly)
{
    return GetObjectsUnderMouse(checkFirstOnly).contains(object);
}

QList<QQuickItem*> GetAllParents(const QList<QQuickItem*>& objects)
{
    QList<QQuickItem*> parents;
    for (const auto* object : objects)
        parents += Extensions::GetAllParents(*object);
    // An ancestor shared by several objects appears once for each of them.
    return parents;
}

QList<QQuickItem*> GetObjectsAndParentsUnderMouse(bool getOnlyFirst)
{
    const auto hits = GetObjectsUnderMouse(getOnlyFirst);
    return hits + GetAllParents(hits);
}

bool IsObjectOrParentUnderMouse(const QQuickItem* object, bool checkFirstOnly)
{
    // A null object is never hit. With `checkFirstOnly` the topmost hit must be the object or lie
    // inside it, so an object covered by an unrelated item does not count.
    return object && std::ranges::any_of(GetObjectsUnderMouse(checkFirstOnly), [object](const auto* hit) {
               return hit == object || object->isAncestorOf(hit);
           });
}

bool IsObjectOrParentUnderMouse(const QList<QQuickItem*>& objects, bool checkFirstOnly)
{
    return std::ranges::any_of(objects,
                               [=](const auto* object) { return IsObjectOrParentUnderMouse(object, checkFirstOnly); });
}

bool WasPressedOutside(const QList<QQuickItem*>& objects)
{
    // With an empty list every left press counts as outside.
    return Input::GetMouseButtonDown(Qt::LeftButton) && !IsObjectOrParentUnderMouse(objects);
}

} // namespace UIRaycast

} // namespace movra::ui
