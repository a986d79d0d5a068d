#pragma once

#include <QStringView>

namespace movra::core {

/// A hash of the UTF-16 units before the first zero that is the same on every run and device.
/// Presentation files and the voice caches depend on its exact values.
qint32 GetStableHashCode(QStringView text);

} // namespace movra::core
