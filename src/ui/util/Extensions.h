#pragma once

#include "ui/util/Random.h"

#include <QQuickItem>

namespace movra::ui {

/// How far a rectangle sticks out of another on each side, or a margin per side.
struct SidesProtrude
{
    double Left = 0;
    double Right = 0;
    double Top = 0;
    double Bottom = 0;

    bool operator==(const SidesProtrude&) const = default;
};

/// Small tools for texts and interface items. Rectangles are in window pixels, y down.
namespace Extensions {

QString Replace(QString text, QStringView oldChars, QChar newChar);
QString Remove(QString text, QStringView chars);

/// The ancestors, nearest first.
QList<QQuickItem*> GetAllParents(const QQuickItem& item);
QList<QQuickItem*> GetAllDirectChildren(const QQuickItem& item);
/// The direct children first, then all that lies below each of them in turn.
QList<QQuickItem*> GetAllChildren(const QQuickItem& item);

/// The descendants of one class, in the order of `GetAllChildren`.
template <class T> QList<T*> GetAllChildren(const QQuickItem& item)
{
    QList<T*> found;
    for (auto* child : GetAllChildren(item)) {
        if (auto* typed = qobject_cast<T*>(child))
            found.append(typed);
    }
    return found;
}

QRectF GetGlobalRect(const QQuickItem& item);
/// The item's rectangle from its own scale and `canvasScale` alone, around its transform origin.
QRectF GetScaledRect(const QQuickItem& item, double canvasScale);
/// The overlap; rectangles that only touch give an empty one at the contact, and those apart the zero rectangle.
QRectF GetInteraction(const QRectF& me, const QRectF& target);
SidesProtrude GetSidesProtrude(const QRectF& me, const QRectF& target, const SidesProtrude& margins = {});
SidesProtrude GetSidesProtrude(const QQuickItem& me, const QQuickItem& target, const SidesProtrude& margins = {});
bool IsOutsideOfTarget(const QQuickItem& me, const QQuickItem& target);

/// Sets the picture of an `Icon`, or of a control that shows one.
void SetIcon(QQuickItem& item, const QString& name);

/// Lays a row, column or layout out anew.
void ForceUpdate(QQuickItem& layout);
/// Hides `group` until the layout has been rebuilt at the end of the frame, then fades it in.
void FoceUpdateWithHiding(QQuickItem& layout, QQuickItem& group, QObject& owner, double showInSeconds);

} // namespace Extensions

} // namespace movra::ui
