/*
 * Animates a property by setting a blend of its start and end values at each step. The running
 * tween is kept in a dynamic property of the target, named after the animated one, so that a new
 * tween can stop its predecessor.
 */
#include "ui/util/PropertyTween.h"

#include <QColor>

#include <cmath>

namespace movra::ui {

namespace {

QVariant Mix(const QVariant& from, const QVariant& to, double t)
{
    // Ends on the exact target value in its own type, not on a computed double.
    if (t == 1)
        return to;
    if (to.typeId() != QMetaType::QColor)
        return std::lerp(from.toDouble(), to.toDouble(), t);
    const auto first = from.value<QColor>();
    const auto second = to.value<QColor>();
    const auto channel = [&](float (QColor::*read)() const noexcept) {
        return std::lerp((first.*read)(), (second.*read)(), float(t));
    };
    return QColor::fromRgbF(channel(&QColor::redF), channel(&QColor::greenF), channel(&QColor::blueF),
                            channel(&QColor::alphaF));
}

} // namespace

Tween TweenProperty(QObject& target, const char* name, const QVariant& to, double seconds)
{
    const QByteArray key = QByteArray("tween of ") + name;
    target.property(key).value<Tween>().Kill();
    // `from` is read once, after the earlier tween was killed, so a change of target midway goes
    // on from the value reached.
    const Tween tween = Tween::Run(&target, seconds, [&target, name, to, from = target.property(name)](double t) {
        target.setProperty(name, Mix(from, to, t));
    });
    target.setProperty(key, QVariant::fromValue(tween));
    return tween;
}

} // namespace movra::ui
