#pragma once

#include "platform/world/Math.h"
#include "platform/world/NodeComponent.h"

#include <vector>

namespace movra {

/// How a material pulses and scrolls.
struct AnimatedMaterialParameters
{
    float emissionIntensity = 0;
    float emissionPulseSpeed = 0;
    Rgba emissionColor{0};
    float mainOffsetAnimationSpeedX = 0;
    float mainOffsetAnimationSpeedY = 0;
    float secondOffsetAnimationSpeedX = 0;
    float secondOffsetAnimationSpeedY = 0;

    bool HasEmissionPulseAnimation() const { return emissionPulseSpeed != 0; }
    bool HasOffsetAnimation() const
    {
        return mainOffsetAnimationSpeedX != 0 || mainOffsetAnimationSpeedY != 0 || secondOffsetAnimationSpeedX != 0
               || secondOffsetAnimationSpeedY != 0;
    }
    bool HasNonZeroValues() const { return HasEmissionPulseAnimation() || HasOffsetAnimation(); }
};

struct MaterialAnimation
{
    QString materialName;
    AnimatedMaterialParameters parameters;
};

/// The material animations that a model file asks for on this node. Whoever loads the model sets them going.
class MaterialAnimations final : public NodeComponent
{
    Q_OBJECT

public:
    explicit MaterialAnimations(std::vector<MaterialAnimation> stored) : entries(std::move(stored)) {}

    std::vector<MaterialAnimation> entries;
};

} // namespace movra
