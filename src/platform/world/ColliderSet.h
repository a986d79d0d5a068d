#pragma once

#include "platform/world/Bounds.h"
#include "platform/world/World.h"

#include <algorithm>
#include <vector>

namespace movra {

/// A line made ready for testing against many boxes.
class BoxProbe
{
public:
    BoxProbe(const Vec3& origin, const Vec3& direction)
        : _origin(origin), _inverse(Invert(direction.x), Invert(direction.y), Invert(direction.z))
    {}

    /// Where the line enters and leaves the box, in lengths of its direction; the wrong way round when it misses.
    std::pair<double, double> Span(const Bounds& box) const
    {
        const Vec3 a = (box.min - _origin) * _inverse;
        const Vec3 b = (box.max - _origin) * _inverse;
        return {std::max(std::max(std::min(a.x, b.x), std::min(a.y, b.y)), std::min(a.z, b.z)),
                std::min(std::min(std::max(a.x, b.x), std::max(a.y, b.y)), std::max(a.z, b.z))};
    }

private:
    // Finite, so that an origin on a face gives 0 and not NaN.
    static double Invert(double value) { return value == 0 ? 1e100 : 1 / value; }

    Vec3 _origin;
    Vec3 _inverse;
};

/// The colliders that rays can hit. Their boxes lie side by side and are simply all tested: for thousands of parts that
/// takes microseconds, and unlike a tree it costs nothing when they move.
class ColliderSet
{
public:
    enum class Hits { Nearest, All };

    /// Does nothing when the collider already is, or is not, a member.
    void SetMember(Collider& collider, bool member);
    void MarkMoved(Collider& collider);

    /// Nearest first, coinciding ones deepest first. For the nearest, the list may stop after its first hit.
    std::vector<RayHit> Cast(const Ray& ray, Hits wanted);

private:
    struct Entry
    {
        Bounds bounds;
        Collider* collider = nullptr;
    };

    std::vector<std::pair<double, Collider*>> BoxesOnRay(const Ray& ray);
    void Unlist(Collider& collider);

    std::vector<Entry> _entries;
    // Moved members are listed apart from their entries: a part that moves in every frame is seldom still in the
    // caches, and its entry would be one more place to fetch from memory for each.
    std::vector<Collider*> _stale;
};

} // namespace movra
