#pragma once

#include "study/packing/IPackingAlgorithm.h"

namespace movra::study {

/// The EB-AFIT pallet-packing heuristic: packs layer by layer for every orientation of the container and
/// every thickness of the first layer, and keeps the attempt that holds the most volume.
class EB_AFIT final : public IPackingAlgorithm
{
public:
    AlgorithmPackingResult Run(const Container& container, std::vector<Item> items) override;
};

} // namespace movra::study
