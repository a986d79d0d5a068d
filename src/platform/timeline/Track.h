#pragma once

#include "platform/world/Math.h"

#include <QString>

#include <memory>
#include <vector>

namespace movra {

class Node;

/// The keys of one local property of one node.
struct Curve
{
    enum class Property { Position, Rotation, Scale };
    enum class Interpolation { Step, Linear, Cubic };

    size_t target = 0; ///< Index into the nodes that the player is given.
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;      ///< Seconds, ascending; never empty.
    std::vector<glm::vec4> values; ///< x, y, z, w for each key; cubic keys have three: in-tangent, value, out-tangent.

    /// Writes the value at that time; before the first and after the last key it holds.
    void Apply(Node& node, double time) const;
};

/// A named span of animation on the time axis that all tracks of a model share.
struct Track
{
    QString name;
    double start = 0;
    double end = 0;
    std::vector<Curve> curves;
};

using TrackPtr = std::shared_ptr<const Track>;

/// A single animation outside any timeline, with the window of it that is meant to be played.
struct LegacyClip
{
    TrackPtr track;
    std::optional<double> startTime;
    std::optional<double> stopTime;

    double Length() const { return track->end; }
};

} // namespace movra
