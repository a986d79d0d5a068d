/*
 * Projects between world and screen through the node's position and rotation, with one focal
 * length in pixels for both axes. The node's scale plays no part.
 */
#include "platform/world/Camera.h"

#include "platform/world/World.h"

#include <cmath>

namespace movra {

Camera::Camera() : NodeComponent(ListedAs) {}

double Camera::FocalLengthInPixels() const
{
    // A screen 1000 pixels high at 60 degrees gives 500 / tan(30°), about 866.
    return GetWorld().ScreenSize().y / 2 / std::tan(glm::radians(fieldOfView) / 2);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const
{
    const Vec3 seen = glm::conjugate(GetNode()->Rotation()) * (world - GetNode()->Position());
    // A point level with the camera would divide by zero; the tiny depth throws it far off screen
    // instead.
    const double depth = seen.z == 0 ? 1e-12 : seen.z;
    return {GetWorld().ScreenSize() / 2.0 + Vec2(seen) * (FocalLengthInPixels() / depth), depth};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const
{
    const Vec2 seen = (Vec2(screen) - GetWorld().ScreenSize() / 2.0) * (screen.z / FocalLengthInPixels());
    return GetNode()->Position() + GetNode()->Rotation() * Vec3(seen, screen.z);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const
{
    const Vec3 origin = GetNode()->Position();
    return {origin, glm::normalize(ScreenToWorldPoint({screen, 1}) - origin)};
}

} // namespace movra
