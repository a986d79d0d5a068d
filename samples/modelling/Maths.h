#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

// Models are written in glTF's frame: x right, y up, z towards the viewer. Angles are degrees.
namespace movra::samples {

using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;
using Transform = glm::dmat4;

inline constexpr double Pi = std::numbers::pi;

inline double Sin(double degrees)
{
    return std::sin(glm::radians(degrees));
}
inline double Cos(double degrees)
{
    return std::cos(glm::radians(degrees));
}
inline Vec2 Polar(double radius, double degrees)
{
    return radius * Vec2(Cos(degrees), Sin(degrees));
}
inline double AngleOf(Vec2 v)
{
    return glm::degrees(std::atan2(v.y, v.x));
}
inline double Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// `degrees` brought into [0, period).
inline double Wrap(double degrees, double period = 360)
{
    return degrees - period * std::floor(degrees / period);
}

inline Transform Move(Vec3 by)
{
    return glm::translate(Transform(1), by);
}
inline Transform Move(double x, double y, double z)
{
    return Move({x, y, z});
}
inline Transform Scale(double x, double y, double z)
{
    return glm::scale(Transform(1), {x, y, z});
}
inline Transform Scale(double factor)
{
    return Scale(factor, factor, factor);
}
inline Transform TurnX(double degrees)
{
    return glm::rotate(Transform(1), glm::radians(degrees), {1, 0, 0});
}
inline Transform TurnY(double degrees)
{
    return glm::rotate(Transform(1), glm::radians(degrees), {0, 1, 0});
}
inline Transform TurnZ(double degrees)
{
    return glm::rotate(Transform(1), glm::radians(degrees), {0, 0, 1});
}
inline Vec3 Apply(const Transform& transform, Vec3 point)
{
    return transform * glm::dvec4(point, 1);
}

/// The shortest turn that takes +y, the axis of turned shapes, to `direction`.
inline Transform Aim(Vec3 direction)
{
    const Vec3 axis = glm::cross({0, 1, 0}, direction);
    if (glm::length(axis) < 1e-9)
        return direction.y > 0 ? Transform(1) : TurnX(180);
    return glm::rotate(Transform(1), std::atan2(glm::length(axis), direction.y), axis);
}

/// How far `value` has come from `from` to `to`, held within [0, 1].
inline double Progress(double value, double from, double to)
{
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

/// A value over time, given by (time, value) keys in rising order.
template <typename T> using Keys = std::vector<std::pair<double, T>>;

/// The value at `time`, moving evenly from key to key or, when `eased`, slowing down at each.
template <typename T> T ValueAt(const Keys<T>& keys, double time, bool eased = false)
{
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].first) {
            const double part = Progress(time, keys[i - 1].first, keys[i].first);
            return glm::mix(keys[i - 1].second, keys[i].second, eased ? glm::smoothstep(0.0, 1.0, part) : part);
        }
    }
    return keys.back().second;
}

} // namespace movra::samples
