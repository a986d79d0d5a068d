#pragma once

#include "platform/world/Math.h"

namespace movra::study {

/// The screen rectangle that a placed label claims, in pixels from the bottom left.
struct ReservedSpace
{
    ReservedSpace(const Vec2& center, const Vec2& size) : Center(center), Extents(size * 0.5) {}

    Vec2 Min() const { return Center - Extents; }
    Vec2 Max() const { return Center + Extents; }

    /// How far the lower of the two tops reaches above the other rectangle's bottom; nothing when they do not even
    /// touch.
    std::optional<double> VerticalOverlap(const ReservedSpace& other) const
    {
        if (glm::any(glm::greaterThan(Min(), other.Max())) || glm::any(glm::lessThan(Max(), other.Min())))
            return std::nullopt;
        return Max().y <= other.Max().y ? Max().y - other.Min().y : other.Max().y - Min().y;
    }

    Vec2 Center;
    Vec2 Extents;
};

} // namespace movra::study
