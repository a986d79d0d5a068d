#pragma once

#include "study/packing/IPackingAlgorithm.h"

#include <memory>

namespace movra::study {

/// Runs layout algorithms over containers and adds the statistics. It keeps no state.
class PackingService
{
public:
    /// The algorithms see the items' bounds only; the positions come back on copies.
    static std::vector<ContainerPackingResult> Pack(const std::vector<Container>& containers,
                                                    const std::vector<Item>& itemsToPack,
                                                    const std::vector<int>& algorithmTypeIDs);

    static std::unique_ptr<IPackingAlgorithm> GetPackingAlgorithmFromTypeID(int algorithmTypeID);
};

} // namespace movra::study
