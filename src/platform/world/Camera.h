#pragma once

#include "platform/world/Math.h"
#include "platform/world/NodeComponent.h"

#include <QColor>
#include <QImage>

namespace movra {

/// Looks along its node's +Z. A screen point is in window pixels from the bottom left, with z the depth in world units.
class Camera final : public NodeComponent
{
    Q_OBJECT

public:
    static constexpr Role ListedAs = Role::Camera;

    Camera();

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;

    /// Starts at the camera's position.
    Ray ScreenPointToRay(const Vec2& screen) const;

    double fieldOfView = 60; ///< Vertical, in degrees.
    double nearPlane = 0.01;
    double farPlane = 5000;
    bool antialiasing = true; ///< Counts at high quality only.

    /// Behind everything lies the picture, cropped to fill the view; without one the sky, if asked for, else the
    /// colour.
    QImage backgroundPicture;
    bool clearsToSky = false;
    QColor backgroundColor{0xF4, 0xF6, 0xFA};

private:
    double FocalLengthInPixels() const;
};

} // namespace movra
