/*
 * Computes volumes and diagonals once, at construction. The fields are public and nothing
 * recomputes these values, so a changed dimension calls for a new record.
 */
#include "study/packing/PackingRecords.h"

#include <cmath>

namespace movra::study {

Container::Container(int id, double length, double width, double height)
    : ID(id), Length(length), Width(width), Height(height), Volume(length * width * height)
{}

Item::Item(int id, double dim1, double dim2, double dim3, int quantity)
    : ID(id),
      Dim1(dim1),
      Dim2(dim2),
      Dim3(dim3),
      Quantity(quantity),
      Volume(dim1 * dim2 * dim3),
      Diagonal(std::hypot(dim1, dim2, dim3))
{}

Item::Item(int id, const movra::Bounds& bounds, int quantity)
    : Item(id, bounds.Size().x, bounds.Size().y, bounds.Size().z, quantity)
{
    // The constructor delegated to knows only the three sizes, so the bounds must be stored here
    // for algorithms that need the part's location.
    Bounds = bounds;
}

void Item::SetWFinalPos(const Vec3& position)
{
    CoordX = position.x;
    CoordY = position.y;
    CoordZ = position.z;
}

double TotalVolume(const std::vector<Item>& items)
{
    double volume = 0;
    for (const Item& item : items)
        volume += item.Volume;
    return volume;
}

} // namespace movra::study
