/*
 * Helpers that edit texts, walk the item tree, compare rectangles and force layouts. They keep no
 * state between calls. The overloads that take items first map them to window rectangles and then
 * share the rectangle arithmetic. Only the hidden rebuild goes on after its call returns, as a
 * coroutine.
 */
#include "ui/util/Extensions.h"

#include "platform/runtime/Async.h"
#include "ui/util/PropertyTween.h"

#include <QPointer>

namespace movra::ui {

namespace {

// Either item may be destroyed during the wait, hence the `QPointer`s and the new checks after it.
// `group` must exist at the start, where it is used unchecked.
Task<> RebuildHidden(QPointer<QQuickItem> layout, QPointer<QQuickItem> group, double showInSeconds)
{
    const double opacity = group->opacity();
    group->setOpacity(0);
    co_await EndOfFrame();
    if (layout)
        Extensions::ForceUpdate(*layout);
    if (group && showInSeconds > 0)
        TweenProperty(*group, "opacity", 1.0, showInSeconds).SetEase(QEasingCurve::Linear);
    else if (group)
        group->setOpacity(opacity);
}

} // namespace

namespace Extensions {

QString Replace(QString text, QStringView oldChars, QChar newChar)
{
    for (const QChar old : oldChars)
        text.replace(old, newChar);
    return text;
}

QString Remove(QString text, QStringView chars)
{
    return text.removeIf([chars](QChar character) { return chars.contains(character); });
}

QList<QQuickItem*> GetAllParents(const QQuickItem& item)
{
    QList<QQuickItem*> parents;
    for (auto* parent = item.parentItem(); parent; parent = parent->parentItem())
        parents.append(parent);
    return parents;
}

QList<QQuickItem*> GetAllDirectChildren(const QQuickItem& item)
{
    return item.childItems();
}

QList<QQuickItem*> GetAllChildren(const QQuickItem& item)
{
    auto all = item.childItems();
    // If the item holds A and C, and A holds B, the result is A, C, B.
    for (const auto* child : item.childItems())
        all += GetAllChildren(*child);
    return all;
}

QRectF GetGlobalRect(const QQuickItem& item)
{
    // The mapping includes the scale of every ancestor, and for a rotated item it gives the
    // bounding rectangle.
    return item.mapRectToScene({QPointF(), item.size()});
}

QRectF GetScaledRect(const QQuickItem& item, double canvasScale)
{
    const double scale = item.scale() * canvasScale;
    const QPointF pivot = item.transformOriginPoint();
    // Scaling leaves the pivot where it is, so the corner lies the scaled pivot distance before
    // it. A pivot of (50, 20) found at (300, 200) with scale 2 puts the top left at (200, 160).
    return {item.mapToScene(pivot) - pivot * scale, item.size() * scale};
}

QRectF GetInteraction(const QRectF& me, const QRectF& target)
{
    const QPointF from(std::max(me.left(), target.left()), std::max(me.top(), target.top()));
    const QPointF to(std::min(me.right(), target.right()), std::min(me.bottom(), target.bottom()));
    return from.x() <= to.x() && from.y() <= to.y() ? QRectF(from, to) : QRectF();
}

SidesProtrude GetSidesProtrude(const QRectF& me, const QRectF& target, const SidesProtrude& margins)
{
    // Margins enlarge `me`, and a side that stays within the target counts as 0. If `me` spans 10
    // to 50 across and the target 0 to 45, Right is 5, or 13 with a right margin of 8, and Left is
    // 0.
    return {.Left = std::max(0.0, target.left() - me.left() + margins.Left),
            .Right = std::max(0.0, me.right() + margins.Right - target.right()),
            .Top = std::max(0.0, target.top() - me.top() + margins.Top),
            .Bottom = std::max(0.0, me.bottom() + margins.Bottom - target.bottom())};
}

SidesProtrude GetSidesProtrude(const QQuickItem& me, const QQuickItem& target, const SidesProtrude& margins)
{
    return GetSidesProtrude(GetGlobalRect(me), GetGlobalRect(target), margins);
}

bool IsOutsideOfTarget(const QQuickItem& me, const QQuickItem& target)
{
    // Sticking out on one side is enough; touching edges still count as inside.
    return GetSidesProtrude(me, target) != SidesProtrude{};
}

void SetIcon(QQuickItem& item, const QString& name)
{
    // A control is recognised by having an `icon` property; any other item gets its `name` set.
    item.setProperty(item.property("icon").isValid() ? "icon" : "name", name);
}

void ForceUpdate(QQuickItem& layout)
{
    layout.polish();
    // Does the layout work at once, so that new sizes can be read right after the call instead of
    // after the next polish.
    layout.ensurePolished();
}

void FoceUpdateWithHiding(QQuickItem& layout, QQuickItem& group, QObject& owner, double showInSeconds)
{
    Spawn(&owner, RebuildHidden(&layout, &group, showInSeconds));
}

} // namespace Extensions

} // namespace movra::ui
