/*
 * Keeps boxes as two opposite corners, so that merging and testing work on each axis by itself.
 * Points go through the box code as boxes of no size. Encapsulate merges with what is there
 * already, so a default box keeps the origin inside.
 */
#include "platform/world/Bounds.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace movra {

std::array<Vec3, 8> Bounds::Corners() const
{
    std::array<Vec3, 8> corners;
    // Each bit of the index picks max over min on one axis: 5 is binary 101, which gives max x,
    // min y, max z.
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return corners;
}

void Bounds::Encapsulate(const Vec3& point)
{
    Encapsulate(Bounds{point, point});
}

void Bounds::Encapsulate(const Bounds& other)
{
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::Contains(const Vec3& point) const
{
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Vec3 Bounds::ClosestPoint(const Vec3& point) const
{
    return glm::clamp(point, min, max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 extents = Extents();
    // Each axis of the box adds its absolute share to the reach, which spares transforming eight
    // corners. Extents of 1 turned by 45 degrees about z reach 0.71 + 0.71 = 1.41 along x and y.
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * extents.x + glm::abs(Vec3(matrix[1])) * extents.y
                       + glm::abs(Vec3(matrix[2])) * extents.z;
    return {center - reach, center + reach};
}

QString Bounds::ToString() const
{
    const auto text = [](const Vec3& v) { return QString::asprintf("(%.2f, %.2f, %.2f)", v.x, v.y, v.z); };
    return "Center: " + text(Center()) + ", Extents: " + text(Extents());
}

} // namespace movra
