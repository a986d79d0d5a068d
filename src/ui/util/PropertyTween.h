#pragma once

#include "platform/runtime/Tween.h"

#include <QVariant>

namespace movra::ui {

/// Takes a number or colour property of `target` from its present value to `to`, stopping an earlier tween that this
/// function started for the same property. The tween ends with `target`.
Tween TweenProperty(QObject& target, const char* name, const QVariant& to, double seconds);

} // namespace movra::ui
