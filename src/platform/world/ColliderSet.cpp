/*
 * Finds what a ray hits in two passes: cheap box tests over all members, then exact tests on the
 * boxes met, in order of entry. Each collider stores its place in the entry list and in the moved
 * list, so joining, leaving and marking need no search. World boxes are refreshed lazily, at the
 * start of a cast. SortHits then settles the order of hits that practically coincide.
 */
#include "platform/world/ColliderSet.h"

#include "platform/world/Collider.h"
#include "platform/world/PlaceList.h"

#include <algorithm>
#include <cmath>

namespace movra {

namespace {

/// Hits up to this distance coincide with one at `distance`; triangles are tested in single precision.
double CoincidenceLimit(double distance)
{
    // At distance 100 the limit is 100.002001; the fixed part keeps some tolerance near 0.
    return distance * (1 + 2e-5) + 1e-6;
}

void SortHits(std::vector<RayHit>& hits)
{
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    for (auto first = hits.begin(); first != hits.end();) {
        // A group is measured from its first hit, not from neighbour to neighbour. Of hits at 10,
        // 10.0001 and 10.0003 the limit 10.000201 takes in the first two, and the third opens a
        // new group.
        const auto last =
            std::ranges::upper_bound(first + 1, hits.end(), CoincidenceLimit(first->distance), {}, &RayHit::distance);
        std::ranges::stable_sort(first, last, std::greater(), [](const RayHit& hit) { return hit.node->Depth(); });
        first = last;
    }
}

} // namespace

void ColliderSet::SetMember(Collider& collider, bool member)
{
    if (member == (collider._slot >= 0))
        return;
    if (member) {
        collider._slot = int(_entries.size());
        _entries.push_back({{}, &collider});
        // The entry starts with an empty box, so it must be listed as moved to get its real one
        // before the next test.
        MarkMoved(collider);
        return;
    }
    // It has to leave the moved list first, as refreshing uses _slot as an index. The last entry
    // then fills the gap. If the collider is itself the last, it is copied onto itself, which is
    // why its slot is set to -1 at the end.
    Unlist(collider);
    _entries.back().collider->_slot = collider._slot;
    _entries[size_t(collider._slot)] = _entries.back();
    _entries.pop_back();
    collider._slot = -1;
}

void ColliderSet::MarkMoved(Collider& collider)
{
    // The check on _staleAt lists a collider once, however often it moves between casts.
    if (collider._slot >= 0 && collider._staleAt < 0) {
        collider._staleAt = int(_stale.size());
        _stale.push_back(&collider);
    }
}

void ColliderSet::Unlist(Collider& collider)
{
    RemoveFromPlaceList(_stale, collider, &Collider::_staleAt);
}

std::vector<std::pair<double, Collider*>> ColliderSet::BoxesOnRay(const Ray& ray)
{
    for (size_t i = 0; i < _stale.size(); ++i) {
        // Moved parts lie scattered in memory: the entries are asked for some colliders ahead.
        if (i + 4 < _stale.size())
            __builtin_prefetch(&_entries[size_t(_stale[i + 4]->_slot)], 1);
        Collider* collider = _stale[i];
        const Bounds bounds = collider->WorldBounds();
        // The margin gives flat boxes some thickness and absorbs rounding, so the exact test gets
        // its say.
        _entries[size_t(collider->_slot)].bounds = {bounds.min - 1e-6, bounds.max + 1e-6};
        collider->_staleAt = -1;
    }
    _stale.clear();
    const BoxProbe probe(ray.origin, ray.direction);
    std::vector<std::pair<double, Collider*>> boxes;
    for (const Entry& entry : _entries) {
        const auto [enter, leave] = probe.Span(entry.bounds);
        // A box around the origin has a negative enter but still counts, since the shape within
        // may lie ahead.
        if (enter <= leave && leave >= 0)
            boxes.emplace_back(enter, entry.collider);
    }
    std::ranges::stable_sort(boxes, {}, [](const auto& box) { return box.first; });
    return boxes;
}

std::vector<RayHit> ColliderSet::Cast(const Ray& ray, Hits wanted)
{
    std::vector<RayHit> hits;
    double reach = INFINITY;
    for (const auto& [enter, collider] : BoxesOnRay(ray)) {
        // Boxes come by entry distance, and a shape cannot be hit before its box, so the rest can
        // be skipped.
        if (enter > reach)
            break;
        Node* node = collider->GetNode();
        const Mat4 toLocal = node->WorldToLocal();
        // The local direction is deliberately not normalized: distances then stay in lengths of
        // the world ray and compare across scaled nodes.
        const auto distance =
            collider->Intersect(TransformPoint(toLocal, ray.origin), TransformVector(toLocal, ray.direction));
        if (!distance)
            continue;
        hits.push_back({collider, node, ray.PointAt(*distance), *distance});
        // The reach includes the coincidence margin, so a deeper node at practically the same
        // distance is still found.
        if (wanted == Hits::Nearest)
            reach = std::min(reach, CoincidenceLimit(*distance));
    }
    SortHits(hits);
    return hits;
}

} // namespace movra
