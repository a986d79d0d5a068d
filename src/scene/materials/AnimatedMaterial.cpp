#include "scene/materials/AnimatedMaterial.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/world/Node.h"
#include "platform/world/Renderer.h"

#include <cmath>

namespace movra::scene {
namespace {

void Attach(Node& node, const MaterialAnimation& animation)
{
    const auto* renderer = node.GetComponent<Renderer>();
    if (!renderer)
        return;
    const auto& materials = renderer->SharedMaterials();
    const auto material = std::ranges::find(materials, animation.materialName, &Material::name);
    if (material == materials.end())
        return;
    if (animation.parameters.HasEmissionPulseAnimation())
        node.AddComponent<MaterialEmissionStrobber>()->Init(**material, animation.parameters);
    if (animation.parameters.HasOffsetAnimation())
        node.AddComponent<MaterialPanner>()->Init(**material, animation.parameters);
}

} // namespace

void AnimatedMaterial::ResetMaterial()
{
    auto* renderer = GetNode()->GetComponent<Renderer>();
    if (!renderer)
        return;
    const auto& materials = renderer->Materials();
    const auto found =
        std::ranges::find_if(materials, [&](const MaterialPtr& material) { return material->name.contains(_matName); });
    if (found != materials.end())
        _material = *found;
}

void AnimatedMaterial::Remember(const Material& material)
{
    _matName = material.name;
    _material.reset();
}

void MaterialEmissionStrobber::Init(const Material& toAnimate, const AnimatedMaterialParameters& parameters)
{
    Remember(toAnimate);
    _baseColor = parameters.emissionColor;
    _intensityAmplitude = parameters.emissionIntensity;
    _strobbingFrequency = parameters.emissionPulseSpeed;
}

void MaterialEmissionStrobber::Tick()
{
    const MaterialPtr material = Animated();
    if (!material) {
        ResetMaterial();
        return;
    }
    const double strength =
        _intensityAmplitude * (std::sin(_strobbingFrequency * FrameLoop::Instance().Time()) + 1) / 2;
    material->emission = _baseColor * static_cast<float>(strength);
}

void MaterialPanner::Init(const Material& toAnimate, const AnimatedMaterialParameters& parameters)
{
    Remember(toAnimate);
    _main.velocity =
        Vec2(parameters.mainOffsetAnimationSpeedX, parameters.mainOffsetAnimationSpeedY) * toAnimate.baseMap.tiling;
    _secondary.velocity = Vec2(parameters.secondOffsetAnimationSpeedX, parameters.secondOffsetAnimationSpeedY)
                          * toAnimate.detailMap.tiling;
}

void MaterialPanner::Tick()
{
    if (!Animated())
        ResetMaterial();
    const MaterialPtr material = Animated();
    _main.Advance(material ? &material->baseMap : nullptr);
    _secondary.Advance(material ? &material->detailMap : nullptr);
}

void MaterialPanner::Scroll::Advance(TextureMap* map)
{
    if (velocity == Vec2(0))
        return;
    offset += velocity * FrameLoop::Instance().DeltaTime();
    if (map)
        map->offset = offset;
}

void StartMaterialAnimations(Node& root)
{
    for (const MaterialAnimations* stored : root.GetComponentsInChildren<MaterialAnimations>(Inactive::Include)) {
        for (const MaterialAnimation& animation : stored->entries)
            Attach(*stored->GetNode(), animation);
    }
}

} // namespace movra::scene
