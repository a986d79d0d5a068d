/*
 * Computes a moving value from the real-time clock at each read, so nothing has to advance it
 * frame by frame. A move is stored as two times and two values, and reading it places the current
 * time between them. Once the end time has passed, the target itself is returned.
 */
#include "core/sound/Interpolator.h"

#include "platform/runtime/FrameLoop.h"

#include <cmath>

namespace movra::core {

namespace {

double Now()
{
    return FrameLoop::Instance().Time(Clock::Real);
}

// Maps progress from 0 to 1 onto the same range. Halfway, at 0.5, SmoothDeparture gives 0.0625 and
// SmoothArrival 0.9375.
double Curve(Interpolator::CurveType type, double t)
{
    switch (type) {
    case Interpolator::CurveType::SmoothDeparture:
        return std::pow(t, 4);
    case Interpolator::CurveType::SmoothArrival:
        return 1 - std::pow(1 - t, 4);
    case Interpolator::CurveType::SmoothStep:
        return t * t * (3 - 2 * t);
    case Interpolator::CurveType::Linear:
        break;
    }
    return t;
}

} // namespace

Interpolator::Interpolator(float value, CurveType type) : _type(type), _startValue(value), _targetValue(value) {}

void Interpolator::SetValue(float value)
{
    *this = Interpolator(value, _type);
}

void Interpolator::MoveTo(float target, double seconds)
{
    // Read before the fields below change, so that a move begun during another continues from the
    // value reached so far.
    _startValue = GetValue();
    _targetValue = target;
    _startTime = Now();
    _targetTime = _startTime + seconds;
}

float Interpolator::GetValue() const
{
    if (!IsMoving())
        return _targetValue;
    const double t = (Now() - _startTime) / (_targetTime - _startTime);
    return std::lerp(_startValue, _targetValue, float(Curve(_type, t)));
}

bool Interpolator::IsMoving() const
{
    return Now() < _targetTime;
}

} // namespace movra::core
