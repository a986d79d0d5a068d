#pragma once

#include "platform/world/Math.h"

#include <optional>
#include <vector>

namespace movra::study {

/// Where a box went: its lowest corner, and its size as turned.
struct Placement
{
    std::size_t box;
    Vec3 position;
    Vec3 size;
};

/// The box sides that can be a layer's thickness in this space, the one closest to the other boxes' sides first.
std::vector<double> LayerThicknesses(const Vec3& space, const std::vector<Vec3>& boxes);

/// One attempt of the EB-AFIT heuristic: stacks layers along y, filling each from z = 0 forwards, deepest gap first.
class LayerPacker
{
public:
    LayerPacker(const Vec3& space, std::vector<Vec3> boxes);

    std::vector<Placement> Pack(double firstThickness);

private:
    struct Layer
    {
        double floor;
        double thickness;
        double maxThickness;
        double depth;
    };

    /// Packs the layer, which grows when only a taller box fits. Returns the room this leaves above its first boxes.
    std::optional<Layer> PackLayer(Layer& layer);
    void Place(std::size_t remainingIndex, const Vec3& position, const Vec3& size);

    Vec3 _space;
    std::vector<Vec3> _remaining;
    std::vector<std::size_t> _remainingIds;
    std::vector<Placement> _placements;
};

} // namespace movra::study
