#pragma once

#include "platform/world/Math.h"
#include "platform/world/NodeComponent.h"

#include <QImage>

namespace movra {

enum class LightKind { Directional, Point, Spot };

struct LightSettings
{
    LightKind kind = LightKind::Directional;
    Rgba color{1};
    double intensity = 1;  ///< 1 makes a white surface that faces the light, at distance 1, fully white.
    double innerAngle = 0; ///< Of a spot, in degrees from its axis.
    double outerAngle = 45;
};

/// Shines along its node's +Z, on top of the studio light that is always there.
class Light final : public NodeComponent
{
    Q_OBJECT

public:
    static constexpr Role ListedAs = Role::Light;

    explicit Light(const LightSettings& initial = {}) : NodeComponent(ListedAs), settings(initial) {}

    LightSettings settings;
};

struct EnvironmentSettings
{
    Rgba ambient{1}; ///< Scales the studio light.
    QImage sky;      ///< A panorama; may be null.
};

/// A location's ambient light and sky. The one that became live last holds.
class Environment final : public NodeComponent
{
    Q_OBJECT

public:
    static constexpr Role ListedAs = Role::Environment;

    explicit Environment(EnvironmentSettings initial = {}) : NodeComponent(ListedAs), settings(std::move(initial)) {}

    EnvironmentSettings settings;
};

} // namespace movra
