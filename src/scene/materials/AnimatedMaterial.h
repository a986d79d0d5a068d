#pragma once

#include "platform/world/Material.h"
#include "platform/world/MaterialAnimations.h"
#include "platform/world/NodeBehaviour.h"

namespace movra::scene {

/// A behaviour that changes one material of its node's renderer, known by name. It moves only while a model's
/// animation plays: a pulse or a scroll belongs to the motion of the thing shown, and on a still model each of its
/// frames would draw the whole view again for nobody.
class AnimatedMaterial : public NodeBehaviour
{
public:
    /// Takes the first of the renderer's own materials whose name contains the remembered one.
    void ResetMaterial();

protected:
    /// The renderer's own copy of the material is looked up when it is needed: others may share this one.
    void Remember(const Material& material);
    /// Null until it is found, and again when the renderer has dropped it.
    MaterialPtr Animated() const { return _material.lock(); }
    /// A timeline of the world plays on in this frame.
    bool IsWorldInMotion() const;

private:
    std::weak_ptr<Material> _material;
    QString _matName;
};

/// Lets a material glow in a slow pulse.
class MaterialEmissionStrobber final : public AnimatedMaterial
{
public:
    void Init(const Material& toAnimate, const AnimatedMaterialParameters& parameters);

private:
    void Tick() override;

    Rgba _baseColor{0, 1, 0, 1};
    double _intensityAmplitude = 1;
    double _strobbingFrequency = 2;
    /// Seconds of scene time in which the world was in motion.
    double _time = 0;
};

/// Scrolls a material's base and detail maps.
class MaterialPanner final : public AnimatedMaterial
{
public:
    void Init(const Material& toAnimate, const AnimatedMaterialParameters& parameters);

private:
    struct Scroll
    {
        Vec2 velocity{0};
        Vec2 offset{0};

        void Advance(TextureMap* map);
    };

    void Tick() override;

    Scroll _main;
    Scroll _secondary;
};

/// Sets going the pulses and scrolls that the file of a model or location asks for.
void StartMaterialAnimations(Node& root);

} // namespace movra::scene
