#pragma once

#include <glm/ext/matrix_double4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_double.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>

// The world is left-handed: +X right, +Y up, +Z forward. Angles are in degrees.
namespace movra {

using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;
using Quat = glm::dquat;
using Mat4 = glm::dmat4;

/// A linear colour with straight alpha; channels may exceed 1.
using Rgba = glm::vec4;

inline const Vec3 AxisRight{1, 0, 0};
inline const Vec3 AxisUp{0, 1, 0};
inline const Vec3 AxisForward{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};

double SquaredLength(const Vec3& vector);

/// The unit vector, or zero when the length is at most 1e-5.
Vec3 Normalized(const Vec3& vector);

/// Steps towards the target and never past it; a negative step moves away.
Vec3 MoveTowards(const Vec3& from, const Vec3& target, double step);

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);

/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);

/// No rotation when the axis is zero.
Quat AngleAxis(double degrees, const Vec3& axis);

/// Turns +Z into `forward`. Sound for every input: a zero `forward` gives no rotation.
Quat LookRotation(const Vec3& forward, const Vec3& up = AxisUp);

double AngleBetween(const Quat& a, const Quat& b);

/// Along the shorter arc.
Quat Slerp(const Quat& from, const Quat& to, double t);
Quat RotateTowards(const Quat& from, const Quat& to, double maxDegrees);

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);
Vec3 TransformPoint(const Mat4& matrix, const Vec3& point);
Vec3 TransformVector(const Mat4& matrix, const Vec3& vector);
bool AlmostEqual(const Mat4& a, const Mat4& b, double tolerance);

/// The inverse of a placement; one that is scaled to nothing maps everything to the origin.
Mat4 InverseAffine(const Mat4& matrix);

/// A half-line; `direction` has length 1.
struct Ray
{
    Vec3 origin{0};
    Vec3 direction = AxisForward;

    Vec3 PointAt(double distance) const { return origin + direction * distance; }

    /// Where the ray meets the plane, unless it runs along it or away from it.
    std::optional<Vec3> HitPlane(const Vec3& pointOnPlane, const Vec3& normal) const;
};

} // namespace movra
