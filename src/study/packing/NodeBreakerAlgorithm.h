#pragma once

#include "study/packing/IPackingAlgorithm.h"

namespace movra::study {

/// The exploded view: the parts of a tall or cube-like model go on a ring around it, those of any other
/// on tilted circles of a sphere, smallest first. The container is ignored; no items at all is an error.
class NodeBreakerAlgorithm final : public IPackingAlgorithm
{
public:
    AlgorithmPackingResult Run(const Container& container, std::vector<Item> items) override;
};

} // namespace movra::study
