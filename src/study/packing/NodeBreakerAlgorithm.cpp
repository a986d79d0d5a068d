/*
 * Spreads the parts of a model out around it. Run rebuilds each item from its bounds, measures the
 * whole model and the largest diagonal, and from the model's proportions chooses a ring or a
 * sphere. Either way each item only receives a position, so all of them count as packed. The
 * sphere also reorders the items, so callers should match results by ID.
 */
#include "study/packing/NodeBreakerAlgorithm.h"

#include "platform/runtime/Error.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace movra::study {

namespace {

constexpr double RADIUS_PER_DIAGONAL = 1.1;
constexpr int RING_STEP_DEGREES = 45;
// Has to divide 360, because PlaceOnSphere changes circles when the angle comes back to exactly 0.
constexpr int CIRCLE_STEP_DEGREES = 30;
constexpr std::array<double, 6> CIRCLE_TILTS_DEGREES{0, 90, 30, 60, 120, 150};
constexpr double SPHERE_RADIUS_SHARE = 0.3;
constexpr double SPHERE_GROWTH = 1.2;

bool IsNearOne(float ratio)
{
    return ratio >= 0.9F && ratio <= 1.1F;
}

/// A side of length 0 makes a ratio infinite or not a number, and both compare as they should.
bool IsTallOrCubic(const glm::vec3& size)
{
    // A model of 1 x 3 x 1 is tall, and 10 x 10.5 x 10 is cubic with ratios of 1 and 0.95; 10 x 8
    // x 10 is neither, as 10 / 8 is 1.25.
    return size.y / size.x > 2 || size.y / size.z > 2 || (IsNearOne(size.x / size.z) && IsNearOne(size.z / size.y));
}

void PlaceOnCylinder(std::vector<Item>& items, const Bounds& overall, double radius)
{
    int degrees = 0;
    for (Item& item : items) {
        const double angle = glm::radians(double(degrees));
        item.SetWFinalPos(
            {radius * std::cos(angle), item.Bounds.Center().y + overall.Size().y / 10, radius * std::sin(angle)});
        degrees = (degrees + RING_STEP_DEGREES) % 360;
    }
}

Vec3 PushedAway(const Vec3& point, const Vec3& center, double distance)
{
    const double length = glm::distance(point, center);
    // A point 3 away from the centre and pushed by 2 ends up 5 away. At the centre itself there is
    // no direction, and the division would be by 0.
    return length == 0 ? center : point + (point - center) / length * distance;
}

void PlaceOnSphere(std::vector<Item>& items, const Vec3& center, double radius)
{
    std::ranges::stable_sort(items, {}, &Item::Diagonal);

    int degrees = 0;
    std::size_t circle = 0;
    for (Item& item : items) {
        degrees = (degrees + CIRCLE_STEP_DEGREES) % 360;
        // The angle is advanced first, so the first circle takes 11 items, from 30 to 330 degrees,
        // and the twelfth opens the next at 0. Item 72 is the first on the enlarged sphere.
        if (degrees == 0 && ++circle == CIRCLE_TILTS_DEGREES.size()) {
            circle = 0;
            radius *= SPHERE_GROWTH;
        }
        const double planar = glm::radians(double(degrees));
        const double tilt = glm::radians(CIRCLE_TILTS_DEGREES[circle]);
        const Vec3 direction{std::sin(planar) * std::cos(tilt), std::sin(planar) * std::sin(tilt), std::cos(planar)};
        const Vec3 onSphere = direction * (SPHERE_RADIUS_SHARE * radius) + Vec3(0, center.y, 0);
        item.SetWFinalPos(PushedAway(onSphere, center, std::hypot(item.Dim1, item.Dim3)));
    }
}

} // namespace

AlgorithmPackingResult NodeBreakerAlgorithm::Run(const Container& /*container*/, std::vector<Item> items)
{
    if (items.empty())
        throw Error("There are no parts to lay out.");

    Bounds overall = items.front().Bounds;
    double largestDiagonal = 0;
    for (Item& item : items) {
        item = Item(item.ID, item.Bounds, item.Quantity);
        overall.Encapsulate(item.Bounds);
        largestDiagonal = std::max(largestDiagonal, item.Diagonal);
    }

    const double radius = RADIUS_PER_DIAGONAL * largestDiagonal;
    if (IsTallOrCubic(glm::vec3(overall.Size())))
        PlaceOnCylinder(items, overall, radius);
    else
        PlaceOnSphere(items, overall.Center(), radius);

    AlgorithmPackingResult result;
    result.AlgorithmID = int(AlgorithmType::NodeBreaker);
    result.AlgorithmName = "Node Breaker";
    result.IsCompletePack = true;
    result.PackedItems = std::move(items);
    return result;
}

} // namespace movra::study
