/*
 * Runs every requested algorithm on every container and measures the outcome. Each run works on
 * its own copies of the items, so no run sees positions left by another and the caller's list
 * stays unchanged. An unknown algorithm number throws out of Pack, and the results gathered so far
 * are lost.
 */
#include "study/packing/PackingService.h"

#include "platform/runtime/Error.h"
#include "study/packing/EB_AFIT.h"
#include "study/packing/NodeBreakerAlgorithm.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace movra::study {

namespace {

/// To two decimal places, halves to even. Flat parts have no volume, and any share of none is 0.
double Percentage(double part, double whole)
{
    // A share of 1 in 3 becomes 3333.33, is rounded to 3333 and returned as 33.33.
    return whole == 0 ? 0 : std::nearbyint(part * 10000 / whole) / 100;
}

AlgorithmPackingResult RunAlgorithm(int algorithmTypeID, const Container& container, const std::vector<Item>& items)
{
    const auto algorithm = PackingService::GetPackingAlgorithmFromTypeID(algorithmTypeID);
    std::vector<Item> copies;
    copies.reserve(items.size());
    // Dimensions are derived anew from the bounds, so values edited in Dim1 to Dim3 have no
    // effect.
    for (const Item& item : items)
        copies.emplace_back(item.ID, item.Bounds, item.Quantity);

    QElapsedTimer stopwatch;
    stopwatch.start();
    AlgorithmPackingResult result = algorithm->Run(container, std::move(copies));
    result.PackTimeInMilliseconds = stopwatch.elapsed();

    const double packed = TotalVolume(result.PackedItems);
    result.PercentContainerVolumePacked = Percentage(packed, container.Length * container.Width * container.Height);
    // The whole is what the algorithm reported back, not the input: with nothing unpacked this is
    // 100, or 0 if the items have no volume.
    result.PercentItemVolumePacked = Percentage(packed, packed + TotalVolume(result.UnpackedItems));
    return result;
}

} // namespace

std::vector<ContainerPackingResult> PackingService::Pack(const std::vector<Container>& containers,
                                                         const std::vector<Item>& itemsToPack,
                                                         const std::vector<int>& algorithmTypeIDs)
{
    std::vector<ContainerPackingResult> results;
    for (const Container& container : containers) {
        ContainerPackingResult& result = results.emplace_back();
        result.ContainerID = container.ID;
        for (const int id : algorithmTypeIDs)
            result.AlgorithmPackingResults.push_back(RunAlgorithm(id, container, itemsToPack));
        // Being stable, the sort keeps results of the same name in the order requested.
        std::ranges::stable_sort(result.AlgorithmPackingResults, std::less<>{}, &AlgorithmPackingResult::AlgorithmName);
    }
    return results;
}

std::unique_ptr<IPackingAlgorithm> PackingService::GetPackingAlgorithmFromTypeID(int algorithmTypeID)
{
    // A number outside the enumeration matches no case and falls through to the throw.
    switch (static_cast<AlgorithmType>(algorithmTypeID)) {
    case AlgorithmType::EB_AFIT:
        return std::make_unique<EB_AFIT>();
    case AlgorithmType::NodeBreaker:
        return std::make_unique<NodeBreakerAlgorithm>();
    }
    throw Error("Invalid algorithm type.");
}

} // namespace movra::study
