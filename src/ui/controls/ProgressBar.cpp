/*
 * Limits a fraction and turns it into the rectangle to fill: 0.25 from right to left starts at
 * 0.75.
 */
#include "ui/controls/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace movra::ui {

void ProgressBar::SetValue(double value)
{
    // NaN would pass through the clamp and, being unequal to itself, raise Changed on every call.
    value = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
    if (std::exchange(_value, value) != value)
        emit Changed();
}

QRectF ProgressBar::Fill() const
{
    switch (_direction) {
    case LeftToRight:
        return {0, 0, _value, 1};
    case RightToLeft:
        return {1 - _value, 0, _value, 1};
    case BottomToTop:
        return {0, 1 - _value, 1, _value};
    case TopToBottom:
        return {0, 0, 1, _value};
    }
    return {};
}

} // namespace movra::ui
