/*
 * Builds the bolt by repeatedly halving the line between two nodes and pushing each midpoint
 * aside. Follow compares the present ends with those last drawn and calls Trigger on a change, so
 * a bolt at rest keeps its shape.
 */
#include "platform/world/LightningBolt.h"

#include <algorithm>
#include <random>
#include <tuple>

namespace movra {

namespace {

constexpr int MAX_GENERATIONS = 8;

double RandomShare()
{
    static std::minstd_rand generator(std::random_device{}());
    return std::uniform_real_distribution(-1.0, 1.0)(generator);
}

} // namespace

std::optional<std::pair<Vec3, Vec3>> LightningBolt::Ends() const
{
    if (!startObject || !endObject)
        return std::nullopt;
    return std::pair(startObject->Position() + startOffset, endObject->Position() + endOffset);
}

void LightningBolt::Follow()
{
    if (const auto ends = Ends(); ends && ends != _drawnEnds)
        Trigger();
}

void LightningBolt::Trigger()
{
    _drawnEnds = Ends();
    // With an end gone the old points stay, but the drawn ends are now empty, so Follow redraws
    // once both are back.
    if (!_drawnEnds)
        return;

    // Three generations give 8 stretches and 9 points; the clamp caps it at 256 stretches.
    const size_t stretches = size_t(1) << std::clamp(generations, 0, MAX_GENERATIONS);
    points.resize(stretches + 1);
    std::tie(points.front(), points.back()) = *_drawnEnds;

    const Quat along = LookRotation(points.back() - points.front());
    const Vec3 right = along * AxisRight;
    const Vec3 up = along * AxisUp;
    double stray = glm::distance(points.front(), points.back()) * chaosFactor;
    // Works from coarse to fine, as a midpoint needs both neighbours placed. With 8 stretches it
    // sets point 4, then 2 and 6, then the odd ones, halving the stray each round.
    for (size_t half = stretches / 2; half > 0; half /= 2, stray /= 2) {
        for (size_t i = half; i < stretches; i += 2 * half)
            points[i] =
                (points[i - half] + points[i + half]) / 2.0 + (right * RandomShare() + up * RandomShare()) * stray;
    }
}

} // namespace movra
