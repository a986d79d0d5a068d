#pragma once

#include "platform/world/Math.h"

#include <QString>

#include <array>

namespace movra {

/// An axis-aligned box; by default the point at the origin. Its faces belong to it.
struct Bounds
{
    Vec3 min{0};
    Vec3 max{0};

    static Bounds FromCenter(const Vec3& center, const Vec3& size)
    {
        return {center - size / 2.0, center + size / 2.0};
    }

    Vec3 Center() const { return (min + max) / 2.0; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.0; }
    std::array<Vec3, 8> Corners() const;

    void Encapsulate(const Vec3& point);
    void Encapsulate(const Bounds& other);

    bool Contains(const Vec3& point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(const Vec3& point) const;

    /// The box grown or shrunk about its centre.
    Bounds Scaled(double factor) const { return FromCenter(Center(), Size() * factor); }

    /// The box around this one after the matrix has moved it.
    Bounds Transformed(const Mat4& matrix) const;

    QString ToString() const;

    bool operator==(const Bounds&) const = default;
};

} // namespace movra
