/*
 * Turns a curve and a time into a value and writes it to a node's local position, rotation or
 * scale. ValueAt finds the keys around the time and steps, blends or follows a cubic between them.
 * Values travel as four doubles, and rotations become quaternions at the end.
 */
#include "platform/timeline/Track.h"

#include "platform/world/Node.h"

#include <algorithm>

namespace movra {

namespace {

using Value = glm::dvec4;

Quat ToRotation(const Value& value)
{
    // The keys store w last while the constructor takes it first. Normalizing matters because
    // cubic blending does not keep unit length.
    return glm::normalize(Quat(value.w, value.x, value.y, value.z));
}

Value KeyValue(const Curve& curve, size_t key)
{
    return curve.values[curve.interpolation == Curve::Interpolation::Cubic ? key * 3 + 1 : key];
}

Value Hermite(const Curve& curve, size_t key, double t, double span)
{
    // Tangents are per second, so the span scales them to the 0 to 1 range of t. For key 1 they
    // sit at index 5 (its out-tangent) and 6 (the in-tangent of key 2).
    const Value leaving = Value(curve.values[key * 3 + 2]) * span;
    const Value arriving = Value(curve.values[key * 3 + 3]) * span;
    const double rest = 1 - t;
    return (KeyValue(curve, key) * (1 + 2 * t) + leaving * t) * (rest * rest)
           + (KeyValue(curve, key + 1) * (3 - 2 * t) - arriving * rest) * (t * t);
}

Value ValueAt(const Curve& curve, double time)
{
    // Compared as the keys are stored, so that a step at 0.1 s has been taken at 0.1 s.
    const auto next = size_t(std::ranges::upper_bound(curve.times, float(time)) - curve.times.begin());
    if (next == 0)
        return KeyValue(curve, 0);
    const size_t key = next - 1;
    if (next == curve.times.size() || curve.interpolation == Curve::Interpolation::Step)
        return KeyValue(curve, key);

    const double span = double(curve.times[next]) - curve.times[key];
    // Rounding to float can select a key slightly later than the time: 0.1 lies just below its
    // float form. The clamp turns that tiny negative share into 0.
    const double t = std::clamp((time - curve.times[key]) / span, 0.0, 1.0);
    if (curve.interpolation == Curve::Interpolation::Cubic)
        return Hermite(curve, key, t, span);

    const Value from = KeyValue(curve, key);
    const Value to = KeyValue(curve, next);
    if (curve.property != Curve::Property::Rotation || from == to)
        return from + (to - from) * t;
    const Quat turn = Slerp(ToRotation(from), ToRotation(to), t);
    return {turn.x, turn.y, turn.z, turn.w};
}

} // namespace

void Curve::Apply(Node& node, double time) const
{
    const Value value = ValueAt(*this, time);
    switch (property) {
    case Property::Position:
        node.SetLocalPosition(value);
        break;
    case Property::Rotation:
        node.SetLocalRotation(ToRotation(value));
        break;
    case Property::Scale:
        node.SetLocalScale(value);
        break;
    }
}

} // namespace movra
