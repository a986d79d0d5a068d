/*
 * Stacks boxes along y in layers, each filled along a front line that runs across x and moves
 * forwards in z. Pack chooses a thickness per layer, and PackLayer asks Skyline for the deepest
 * gap, ChooseBox for the box nearest to its shape, and Place to record it. PackLayer may raise the
 * thickness through its reference, and Pack needs the raised value for the next floor. Boxes that
 * fit nowhere are absent from the result.
 */
#include "study/packing/LayerPacker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace movra::study {

namespace {

/// Sums of lengths are rounded, and a box that fits exactly must still fit.
constexpr double TOLERANCE = 1e-9;

std::array<Vec3, 6> Rotations(const Vec3& box)
{
    const auto [a, b, c] = std::array{box.x, box.y, box.z};
    return {Vec3(a, b, c), Vec3(a, c, b), Vec3(b, a, c), Vec3(b, c, a), Vec3(c, a, b), Vec3(c, b, a)};
}

bool Fits(const Vec3& size, const Vec3& room)
{
    return glm::all(glm::lessThanEqual(size, room + TOLERANCE));
}

/// The front edge of a layer's boxes seen from above: stretches along x, each filled up to some z.
class Skyline
{
public:
    struct Stretch
    {
        double left;
        double right;
        double z;
    };

    explicit Skyline(double width) : _stretches{{0, width, 0}} {}

    bool IsFlat() const { return _stretches.size() == 1; }
    const Stretch& Gap() const { return _stretches[_gap]; }

    /// The z at which the gap would be level with its lower neighbour.
    double Rim() const
    {
        // A missing neighbour counts as infinitely high, so on a flat front the rim is infinite;
        // PackLayer caps it at the layer's depth and gives up a gap only when the front is not
        // flat.
        const double left = _gap > 0 ? _stretches[_gap - 1].z : HUGE_VAL;
        const double right = _gap + 1 < _stretches.size() ? _stretches[_gap + 1].z : HUGE_VAL;
        return std::min(left, right);
    }

    /// Puts a box into the gap, against a neighbour and by preference the one it comes level with. Returns its x.
    double Fill(double width, double depth)
    {
        const Stretch gap = Gap();
        const double front = gap.z + depth;
        const bool hasRight = _gap + 1 < _stretches.size();
        const bool againstRight = hasRight && (_gap == 0 || (IsLevel(_gap + 1, front) && !IsLevel(_gap - 1, front)));
        // With a gap from x 2 to 6 at z 1 and a box 3 wide and 2 deep, the left case gives 2 to 5
        // at z 3 and 5 to 6 at z 1; the right case gives 2 to 3 at z 1 and 3 to 6 at z 3.
        const double split = againstRight ? gap.right - width : gap.left + width;

        _stretches[_gap] = {split, gap.right, againstRight ? front : gap.z};
        _stretches.insert(_stretches.begin() + std::ptrdiff_t(_gap), {gap.left, split, againstRight ? gap.z : front});
        Tidy();
        return againstRight ? split : gap.left;
    }

    void GiveUpGap()
    {
        _stretches[_gap].z = Rim();
        Tidy();
    }

private:
    bool IsLevel(std::size_t index, double z) const { return std::abs(_stretches[index].z - z) <= TOLERANCE; }

    // Restores what the other methods rely on: level neighbours are joined, or IsFlat would miss a
    // level front, slivers are dropped, and _gap is the lowest stretch, the leftmost on a tie.
    void Tidy()
    {
        std::vector<Stretch> joined;
        for (std::size_t index = 0; index < _stretches.size(); ++index) {
            const Stretch& stretch = _stretches[index];
            if (stretch.right - stretch.left <= TOLERANCE)
                continue;
            if (!joined.empty() && IsLevel(index, joined.back().z))
                joined.back().right = stretch.right;
            else
                joined.push_back(stretch);
        }
        // Gap needs an entry even when the whole width is within the tolerance.
        _stretches = joined.empty() ? std::vector{_stretches.front()} : std::move(joined);
        _gap = std::size_t(std::ranges::min_element(_stretches, {}, &Stretch::z) - _stretches.begin());
    }

    std::vector<Stretch> _stretches;
    std::size_t _gap = 0;
};

struct Choice
{
    std::size_t index;
    Vec3 size;
    bool isTaller;
};

/// The box that comes closest to the ideal: no taller than the layer if possible, then by height, width and depth.
std::optional<Choice> ChooseBox(const std::vector<Vec3>& boxes, const Vec3& room, const Vec3& ideal)
{
    std::optional<Choice> best;
    std::tuple<bool, double, double, double> bestMisfit;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        for (const Vec3& size : Rotations(boxes[index])) {
            const Vec3 off = glm::abs(size - ideal);
            const bool isTaller = size.y > ideal.y + TOLERANCE;
            // Compared from left to right, with false before true: for an ideal height of 2, a
            // height of 1 beats one of 3, though both are 1 off.
            const std::tuple misfit{isTaller, off.y, off.x, off.z};
            if (Fits(size, room) && (!best || misfit < bestMisfit)) {
                best = Choice{index, size, isTaller};
                bestMisfit = misfit;
            }
        }
    }
    return best;
}

// For a thickness of 4, a box of 4 x 2 x 6 adds 0 and one of 3 x 7 x 9 adds 1, so a small sum
// means that many boxes have a side near it.
double DistanceToSides(double thickness, const std::vector<Vec3>& boxes)
{
    double sum = 0;
    for (const Vec3& box : boxes) {
        const Vec3 off = glm::abs(box - thickness);
        sum += std::min({off.x, off.y, off.z});
    }
    return sum;
}

} // namespace

std::vector<double> LayerThicknesses(const Vec3& space, const std::vector<Vec3>& boxes)
{
    std::vector<double> thicknesses;
    std::map<double, double> distances;
    for (const Vec3& box : boxes) {
        for (const Vec3& size : Rotations(box)) {
            if (Fits(size, space) && !distances.contains(size.y)) {
                distances[size.y] = DistanceToSides(size.y, boxes);
                thicknesses.push_back(size.y);
            }
        }
    }
    std::ranges::stable_sort(thicknesses, {}, [&](double thickness) { return distances[thickness]; });
    return thicknesses;
}

LayerPacker::LayerPacker(const Vec3& space, std::vector<Vec3> boxes)
    : _space(space), _remaining(std::move(boxes)), _remainingIds(_remaining.size())
{
    // The ids are the boxes' positions in the constructor's argument, and they stay with their
    // boxes as others are removed.
    std::iota(_remainingIds.begin(), _remainingIds.end(), 0);
}

// Call it once per object, as it uses up the boxes and keeps adding to _placements. The loop ends
// because each later thickness comes from a box that fits the space left, so every such layer
// takes at least one box.
std::vector<Placement> LayerPacker::Pack(double firstThickness)
{
    Layer layer{0, firstThickness, _space.y, _space.z};
    for (;;) {
        if (auto above = PackLayer(layer))
            PackLayer(*above);

        const double floor = layer.floor + layer.thickness;
        const auto thicknesses = LayerThicknesses({_space.x, _space.y - floor, _space.z}, _remaining);
        if (thicknesses.empty())
            return _placements;
        layer = {floor, thicknesses.front(), _space.y - floor, _space.z};
    }
}

std::optional<LayerPacker::Layer> LayerPacker::PackLayer(Layer& layer)
{
    std::optional<Layer> above;
    Skyline skyline(_space.x);
    while (!_remaining.empty()) {
        const Skyline::Stretch gap = skyline.Gap();
        // A taller box may only start on a flat front: everything behind it is then known to be low.
        const bool mayGrow = above || skyline.IsFlat();
        const Vec3 room{gap.right - gap.left, mayGrow ? layer.maxThickness : layer.thickness, layer.depth - gap.z};
        const auto choice =
            ChooseBox(_remaining, room, {room.x, layer.thickness, std::min(skyline.Rim(), layer.depth) - gap.z});
        if (!choice) {
            if (skyline.IsFlat())
                break;
            skyline.GiveUpGap();
            continue;
        }
        if (choice->isTaller) {
            // Only the first taller box sets the floor and depth of the room above. In a layer at
            // floor 0 and 2 thick, a box 3 high at z 5 leaves y 2 to 3 over z 0 to 5; a later one
            // 4 high extends that to y 4. Later boxes start at z 5 or beyond, so they never reach
            // into it.
            if (!above)
                above = Layer{layer.floor + layer.thickness, 0, 0, gap.z};
            layer.thickness = choice->size.y;
            above->thickness = above->maxThickness = layer.floor + layer.thickness - above->floor;
        }
        Place(choice->index, {skyline.Fill(choice->size.x, choice->size.z), layer.floor, gap.z}, choice->size);
    }
    return above;
}

void LayerPacker::Place(std::size_t remainingIndex, const Vec3& position, const Vec3& size)
{
    // The id must be read before the erasures, which use one index for both lists to keep them
    // parallel.
    _placements.push_back({_remainingIds[remainingIndex], position, size});
    _remaining.erase(_remaining.begin() + std::ptrdiff_t(remainingIndex));
    _remainingIds.erase(_remainingIds.begin() + std::ptrdiff_t(remainingIndex));
}

} // namespace movra::study
