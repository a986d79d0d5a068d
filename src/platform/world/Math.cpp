/*
 * Builds rotations from angles, axes or directions, blends them, and joins them with position and
 * scale into matrices that InverseAffine can undo. Degrees come in and go out; radians are used
 * only inside. Several functions test for a near-zero length before they divide, and then give a
 * fixed answer in place of NaN.
 */
#include "platform/world/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace movra {

namespace {

constexpr double TINY = 1e-12;

double WrapDegrees(double radians)
{
    const double degrees = glm::degrees(radians);
    // Rounding noise just below zero would read back as 360, at the latest when stored as a float.
    return degrees < -1e-4 ? degrees + 360 : std::max(0.0, degrees);
}

} // namespace

double SquaredLength(const Vec3& vector)
{
    return glm::dot(vector, vector);
}

Vec3 Normalized(const Vec3& vector)
{
    const double length = glm::length(vector);
    return length > 1e-5 ? vector / length : Vec3(0);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& target, double step)
{
    const double distance = glm::distance(from, target);
    return distance == 0 || step >= distance ? target : from + (target - from) * (step / distance);
}

Quat FromEuler(const Vec3& degrees)
{
    return AngleAxis(degrees.y, AxisUp) * AngleAxis(degrees.x, AxisRight) * AngleAxis(degrees.z, AxisForward);
}

// For pitch x and yaw y the forward column m[2] is (cos x sin y, -sin x, cos x cos y); roll comes
// from the y parts of the other columns. Pitch is found between -90 and 90, so (120, 0, 0) comes
// back as the equal turn (60, 180, 180).
Vec3 ToEuler(const Quat& rotation)
{
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(rotation));
    const double level = std::hypot(m[2].x, m[2].z);
    const double pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-7)
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(double degrees, const Vec3& axis)
{
    const double length = glm::length(axis);
    return length > TINY ? glm::angleAxis(glm::radians(degrees), axis / length) : NoRotation;
}

Quat LookRotation(const Vec3& forward, const Vec3& up)
{
    if (!(glm::length(forward) > TINY))
        return NoRotation;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // Here `up` is zero or parallel to z. The 0.9 test picks an axis well away from z, so that x
    // has a length to normalise: looking straight up gives x = (1, 0, 0).
    if (glm::length(x) <= TINY)
        x = std::abs(z.x) < 0.9 ? AxisRight - z * z.x : glm::cross(AxisUp, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::dmat3(x, glm::cross(z, x), z));
}

double AngleBetween(const Quat& a, const Quat& b)
{
    const Quat turn = glm::conjugate(a) * b;
    // q and -q are the same rotation, so abs(w) keeps the result within 0 to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(const Quat& from, const Quat& to, double t)
{
    return glm::normalize(glm::slerp(from, to, t));
}

Quat RotateTowards(const Quat& from, const Quat& to, double maxDegrees)
{
    const double angle = AngleBetween(from, to);
    // The zero test matters only for a negative limit, which would otherwise divide by zero.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale)
{
    const glm::dmat3 axes = glm::mat3_cast(rotation);
    return {{axes[0] * scale.x, 0}, {axes[1] * scale.y, 0}, {axes[2] * scale.z, 0}, {position, 1}};
}

Vec3 TransformPoint(const Mat4& matrix, const Vec3& point)
{
    return TransformVector(matrix, point) + Vec3(matrix[3]);
}

Vec3 TransformVector(const Mat4& matrix, const Vec3& vector)
{
    return Vec3(matrix[0]) * vector.x + Vec3(matrix[1]) * vector.y + Vec3(matrix[2]) * vector.z;
}

bool AlmostEqual(const Mat4& a, const Mat4& b, double tolerance)
{
    double squares = 0;
    for (int column = 0; column < 4; ++column)
        squares += glm::dot(a[column] - b[column], a[column] - b[column]);
    return squares <= tolerance * tolerance;
}

Mat4 InverseAffine(const Mat4& matrix)
{
    const glm::dmat3 linear(matrix);
    const glm::dmat3 inverse = std::isnormal(glm::determinant(linear)) ? glm::inverse(linear) : glm::dmat3(0);
    Mat4 result(inverse);
    // Undoing Lx + t takes the inverse of L and moves by minus that inverse times t: scale 2 at
    // (4, 0, 0) becomes scale 0.5 at (-2, 0, 0).
    result[3] = {-(inverse * Vec3(matrix[3])), 1};
    return result;
}

std::optional<Vec3> Ray::HitPlane(const Vec3& pointOnPlane, const Vec3& normal) const
{
    const double approach = glm::dot(direction, normal);
    if (std::abs(approach) < TINY)
        return std::nullopt;
    // The sign of `normal` cancels out, so the plane is hit from both sides.
    const double distance = glm::dot(pointOnPlane - origin, normal) / approach;
    return distance > 0 ? std::optional(PointAt(distance)) : std::nullopt;
}

} // namespace movra
