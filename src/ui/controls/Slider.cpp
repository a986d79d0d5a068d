/*
 * Turns pointer positions and arrow keys into a number between two limits. Both inputs and the
 * limit setters end in `Set`, which rounds, clamps and signals. Until the component is complete it
 * stores values as given, and `componentComplete` then brings the last one into range without
 * raising `ValueChanged`.
 */
#include "ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

namespace movra::ui {

Slider::Slider(QQuickItem* parent) : Selectable(parent)
{
    setKeepMouseGrab(true);
}

void Slider::SetMinValue(double value)
{
    _minValue = value;
    SetValue(_value);
    emit Changed();
}

void Slider::SetMaxValue(double value)
{
    _maxValue = value;
    SetValue(_value);
    emit Changed();
}

double Slider::Position() const
{
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0;
}

void Slider::componentComplete()
{
    Selectable::componentComplete();
    SetValueWithoutNotify(_value);
}

// An upper limit below the lower one counts as equal to it, because `std::clamp` needs ordered
// limits.
void Slider::Set(double value, bool notify)
{
    // A template sets value and limits in no particular order.
    if (isComponentComplete())
        value = std::clamp(_wholeNumbers ? std::round(value) : value, _minValue, std::max(_minValue, _maxValue));
    // Clamping lets NaN through, so it is stopped here and the old value stays.
    if (value == _value || std::isnan(value))
        return;
    _value = value;
    emit Changed();
    if (notify)
        emit ValueChanged(value);
}

void Slider::PointerMoved(const QPointF& point)
{
    // With a height of 100 and an inset of 10 the track is 80 long; y = 30 gives 20 / 80 = 0.25,
    // flipped to 0.75. Points beyond the track give fractions outside 0 to 1, which `Set` clamps.
    const double length = (_vertical ? height() : width()) - 2 * _inset;
    if (length > 0)
        SetValue(std::lerp(_minValue, _maxValue, Flip(((_vertical ? point.y() : point.x()) - _inset) / length)));
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = IsPressed();
    Selectable::mouseReleaseEvent(event);
    if (wasPressed && !IsPressed())
        emit Released();
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    const int more = _vertical ? Qt::Key_Up : _mirrored ? Qt::Key_Left : Qt::Key_Right;
    const int less = _vertical ? Qt::Key_Down : _mirrored ? Qt::Key_Right : Qt::Key_Left;
    // Other keys stay unaccepted, so that Qt can offer them to the parent item.
    event->setAccepted(HasVisualFocus() && (event->key() == more || event->key() == less));
    if (!event->isAccepted())
        return;
    const double step = _wholeNumbers ? 1 : (_maxValue - _minValue) / 10;
    SetValue(_value + (event->key() == more ? step : -step));
}

} // namespace movra::ui
