#pragma once

#include "platform/runtime/Task.h"

#include <QQuickItem>

namespace movra::guidance {

/// How the parts of a tutorial come and go.
struct PopAnimation
{
    static constexpr double SMALL_SCALE = 0.85;

    /// Shows `item` at once, opaque, and lets it grow to its size.
    void Open(QQuickItem& item) const;
    /// Shrinks `item`, then fades it. False when an opening took over meanwhile.
    Task<bool> Close(QQuickItem& item) const;

    double openAnimationTime = 0.25;
    double closeAnimationTime = 0.1;
};

} // namespace movra::guidance
