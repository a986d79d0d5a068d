#pragma once

#include "platform/world/Math.h"

#include <QQuaternion>
#include <QVector3D>
#include <QVector4D>

// Qt Quick 3D is right-handed and the world is not: z is mirrored on the way out.
namespace movra {

inline QVector3D ToDrawSpace(const Vec3& point)
{
    return {float(point.x), float(point.y), float(-point.z)};
}

inline QQuaternion ToDrawSpace(const Quat& rotation)
{
    return {float(rotation.w), float(-rotation.x), float(-rotation.y), float(rotation.z)};
}

inline QVector4D ToUniform(const glm::vec4& value)
{
    return {value.x, value.y, value.z, value.w};
}

} // namespace movra
