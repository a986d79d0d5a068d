/*
 * Packs items into a container by trying many layered packings and keeping the fullest. Items are
 * first unrolled into single boxes, then each orientation of the container is combined with each
 * candidate layer thickness. The winning placements are turned back to the real axes and written
 * into the units, which are finally split into packed and unpacked ones.
 */
#include "study/packing/EB_AFIT.h"

#include "study/packing/LayerPacker.h"

#include <algorithm>
#include <array>
#include <utility>

namespace movra::study {

namespace {

/// For each axis of the turned container, the axis of the real one.
using Orientation = std::array<int, 3>;

Vec3 Turned(const Vec3& real, const Orientation& axes)
{
    return {real[axes[0]], real[axes[1]], real[axes[2]]};
}

Vec3 TurnedBack(const Vec3& turned, const Orientation& axes)
{
    // Undoes Turned: with axes {2, 0, 1}, a real (10, 20, 30) is turned into (30, 10, 20), and
    // this restores it.
    Vec3 real{0};
    for (int axis = 0; axis < 3; ++axis)
        real[axes[axis]] = turned[axis];
    return real;
}

std::pair<double, std::size_t> Score(const std::vector<Placement>& placements)
{
    double volume = 0;
    for (const Placement& placement : placements)
        volume += placement.size.x * placement.size.y * placement.size.z;
    // Pairs compare by their first member, so the number of boxes only decides between equal
    // volumes.
    return {volume, placements.size()};
}

std::vector<Placement> BestPlacements(const Vec3& space, const std::vector<Vec3>& boxes)
{
    std::vector<Placement> best;
    // Must start in ascending order, or next_permutation would stop before it has gone through all
    // six orientations.
    Orientation axes{0, 1, 2};
    do {
        const Vec3 turned = Turned(space, axes);
        for (const double thickness : LayerThicknesses(turned, boxes)) {
            std::vector<Placement> attempt = LayerPacker(turned, boxes).Pack(thickness);
            // A tie keeps the earlier attempt.
            if (Score(attempt) <= Score(best))
                continue;
            for (Placement& placement : attempt)
                placement = {placement.box, TurnedBack(placement.position, axes), TurnedBack(placement.size, axes)};
            best = std::move(attempt);
            // With every box placed, no other attempt can score higher.
            if (best.size() == boxes.size())
                return best;
        }
    } while (std::next_permutation(axes.begin(), axes.end()));
    return best;
}

} // namespace

AlgorithmPackingResult EB_AFIT::Run(const Container& container, std::vector<Item> items)
{
    std::vector<Item> units;
    std::vector<Vec3> boxes;
    for (const Item& item : items) {
        // Units and boxes grow in step, so the box index of a placement also finds its unit. A
        // quantity of zero adds nothing.
        for (int unit = 0; unit < item.Quantity; ++unit) {
            units.emplace_back(item.ID, item.Dim1, item.Dim2, item.Dim3, item.Quantity);
            boxes.emplace_back(item.Dim1, item.Dim2, item.Dim3);
        }
    }

    AlgorithmPackingResult result;
    result.AlgorithmID = int(AlgorithmType::EB_AFIT);
    result.AlgorithmName = "EB-AFIT";
    for (const Placement& placement : BestPlacements({container.Length, container.Height, container.Width}, boxes)) {
        Item& unit = units[placement.box];
        // Set in the shared list before the unit is copied, because the flag later picks out the
        // unpacked ones.
        unit.IsPacked = true;
        unit.SetWFinalPos(placement.position);
        unit.PackDimX = placement.size.x;
        unit.PackDimY = placement.size.y;
        unit.PackDimZ = placement.size.z;
        result.PackedItems.push_back(unit);
    }
    std::ranges::copy_if(units, std::back_inserter(result.UnpackedItems),
                         [](const Item& unit) { return !unit.IsPacked; });
    result.IsCompletePack = result.UnpackedItems.empty();
    return result;
}

} // namespace movra::study
