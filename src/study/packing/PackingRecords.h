#pragma once

#include "platform/world/Bounds.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace movra::study {

/// A space to fill: the length runs along x, the height along y and the width along z.
struct Container
{
    Container(int id, double length, double width, double height);

    int ID;
    double Length;
    double Width;
    double Height;
    double Volume;
};

/// A box to place; in an exploded view it stands for one part of the model.
struct Item
{
    Item(int id, double dim1, double dim2, double dim3, int quantity);
    Item(int id, const movra::Bounds& bounds, int quantity);

    /// The placed position: the three coordinates, read and written as one vector.
    Vec3 wFinalPos() const { return {CoordX, CoordY, CoordZ}; }
    void SetWFinalPos(const Vec3& position);

    int ID;
    double Dim1;
    double Dim2;
    double Dim3;
    int Quantity;
    double Volume;
    double Diagonal;
    movra::Bounds Bounds;

    bool IsPacked = false;
    double CoordX = 0;
    double CoordY = 0;
    double CoordZ = 0;
    double PackDimX = 0;
    double PackDimY = 0;
    double PackDimZ = 0;
};

/// What one algorithm made of one container.
struct AlgorithmPackingResult
{
    int AlgorithmID = 0;
    QString AlgorithmName;
    bool IsCompletePack = false;
    std::vector<Item> PackedItems;
    std::vector<Item> UnpackedItems;
    std::int64_t PackTimeInMilliseconds = 0;
    double PercentContainerVolumePacked = 0;
    double PercentItemVolumePacked = 0;
};

/// The results of all requested algorithms for one container, ordered by algorithm name.
struct ContainerPackingResult
{
    int ContainerID = 0;
    std::vector<AlgorithmPackingResult> AlgorithmPackingResults;
};

/// The summed volume of the items, each counted once.
double TotalVolume(const std::vector<Item>& items);

} // namespace movra::study
