/*
 * Sorts parts by trimmed name with a stable sort, so parts with equal names keep their given
 * order.
 */
#include "scene/parts/CourseMesh.h"

#include "core/texts/TextOrder.h"

#include <algorithm>

namespace movra::scene {

CourseMeshList SortedByName(CourseMeshList parts)
{
    std::ranges::stable_sort(parts, core::TextOrder(),
                             [](const CourseMesh* part) { return part->Data.name.trimmed(); });
    return parts;
}

} // namespace movra::scene
