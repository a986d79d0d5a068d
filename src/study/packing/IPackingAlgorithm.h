#pragma once

#include "study/packing/PackingRecords.h"

namespace movra::study {

enum class AlgorithmType { EB_AFIT = 1, NodeBreaker = 2 };

/// A way to place boxes in space. It touches no scene object, so it may run on any thread.
class IPackingAlgorithm
{
public:
    virtual ~IPackingAlgorithm() = default;

    virtual AlgorithmPackingResult Run(const Container& container, std::vector<Item> items) = 0;
};

} // namespace movra::study
