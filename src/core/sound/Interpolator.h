#pragma once

namespace movra::core {

/// A value that moves to a target over real time.
class Interpolator
{
public:
    enum class CurveType { Linear, SmoothDeparture, SmoothArrival, SmoothStep };

    Interpolator(float value, CurveType type);

    void SetValue(float value);
    void MoveTo(float target, double seconds);
    /// Freezes the current value.
    void Stop() { SetValue(GetValue()); }

    float GetValue() const;
    bool IsMoving() const;

private:
    CurveType _type;
    double _startTime = 0;
    double _targetTime = 0;
    float _startValue;
    float _targetValue;
};

} // namespace movra::core
