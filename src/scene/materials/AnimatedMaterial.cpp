/*
 * Pulses the emission and scrolls the texture offsets of materials while an animation in the world
 * is moving. StartMaterialAnimations walks a node tree and attaches a behaviour for each effect
 * asked for. Init remembers the material by name, and Tick later finds the renderer's own copy and
 * writes to that. The behaviours share one answer to whether the world moves, kept in static
 * variables.
 */
#include "scene/materials/AnimatedMaterial.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/timeline/LegacyAnimation.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/world/Node.h"
#include "platform/world/Renderer.h"
#include "platform/world/World.h"

#include <cmath>

namespace movra::scene {
namespace {

void Attach(Node& node, const MaterialAnimation& animation)
{
    const auto* renderer = node.GetComponent<Renderer>();
    if (!renderer)
        return;
    const auto& materials = renderer->SharedMaterials();
    // Here the name must match exactly, and the first match is taken; ResetMaterial later accepts
    // a name that merely contains this one.
    const auto material = std::ranges::find(materials, animation.materialName, &Material::name);
    if (material == materials.end())
        return;
    // The two effects are tested separately, so one material can both pulse and scroll.
    if (animation.parameters.HasEmissionPulseAnimation())
        node.AddComponent<MaterialEmissionStrobber>()->Init(**material, animation.parameters);
    if (animation.parameters.HasOffsetAnimation())
        node.AddComponent<MaterialPanner>()->Init(**material, animation.parameters);
}

bool IsMoving(const TimelinePlayer& player)
{
    // Time must be short of the end: with a duration of 4, a player at 3.9 is moving and one at 4
    // is still.
    return player.IsLive() && player.IsPlaying() && player.Speed() != 0 && player.Time() < player.Duration();
}

bool IsMoving(const LegacyAnimation& animation)
{
    // A clip played to its end stays playing, and holds its last pose.
    return animation.IsLive() && animation.IsPlaying() && animation.Speed() != 0
           && animation.Time() < animation.Clip()->Length();
}

} // namespace

bool AnimatedMaterial::IsWorldInMotion() const
{
    // Asked by every animated material in a frame, so the world is searched once a frame.
    static const World* world = nullptr;
    static qint64 frame = -1;
    static bool isMoving = false;
    // The cached answer belongs to one world and one frame; a change of either forces a new
    // search.
    if (world != &GetWorld() || frame != FrameLoop::Instance().FrameCount()) {
        world = &GetWorld();
        frame = FrameLoop::Instance().FrameCount();
        const auto players = world->FindComponents<TimelinePlayer>();
        const auto legacy = world->FindComponents<LegacyAnimation>();
        isMoving = std::ranges::any_of(players, [](const TimelinePlayer* player) { return IsMoving(*player); })
                   || std::ranges::any_of(legacy, [](const LegacyAnimation* clip) { return IsMoving(*clip); });
    }
    return isMoving;
}

void AnimatedMaterial::ResetMaterial()
{
    auto* renderer = GetNode()->GetComponent<Renderer>();
    if (!renderer)
        return;
    const auto& materials = renderer->Materials();
    const auto found =
        std::ranges::find_if(materials, [&](const MaterialPtr& material) { return material->name.contains(_matName); });
    // Without a match _material stays as it was, so a behaviour that found nothing searches again
    // on its next tick.
    if (found != materials.end())
        _material = *found;
}

void AnimatedMaterial::Remember(const Material& material)
{
    _matName = material.name;
    // Dropping the old pointer makes the next tick search by the new name.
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
    // The tick that looks the material up changes nothing on it; the pulse goes on from the next
    // tick that finds it.
    if (!material) {
        ResetMaterial();
        return;
    }
    if (!IsWorldInMotion())
        return;
    // Time grows only while the world moves, so after a pause the pulse resumes at the strength
    // where it stopped.
    _time += FrameLoop::Instance().DeltaTime();
    // The sine is shifted and halved to run from 0 to 1. With an amplitude of 2 the strength runs
    // from 0 to 2 and starts at 1.
    const double strength = _intensityAmplitude * (std::sin(_strobbingFrequency * _time) + 1) / 2;
    material->emission = _baseColor * static_cast<float>(strength);
}

void MaterialPanner::Init(const Material& toAnimate, const AnimatedMaterialParameters& parameters)
{
    Remember(toAnimate);
    // Speed is multiplied by the tiling read here once: a speed of 0.5 with a tiling of 4 moves
    // the offset by 2 a second.
    _main.velocity =
        Vec2(parameters.mainOffsetAnimationSpeedX, parameters.mainOffsetAnimationSpeedY) * toAnimate.baseMap.tiling;
    _secondary.velocity = Vec2(parameters.secondOffsetAnimationSpeedX, parameters.secondOffsetAnimationSpeedY)
                          * toAnimate.detailMap.tiling;
}

void MaterialPanner::Tick()
{
    if (!Animated())
        ResetMaterial();
    if (!IsWorldInMotion())
        return;
    // Fetched again because ResetMaterial may just have found it. It can still be null, and then
    // only the offsets advance, so a material found later joins at the current position.
    const MaterialPtr material = Animated();
    _main.Advance(material ? &material->baseMap : nullptr);
    _secondary.Advance(material ? &material->detailMap : nullptr);
}

void MaterialPanner::Scroll::Advance(TextureMap* map)
{
    // A map without speed is never written, so it keeps the offset it came with.
    if (velocity == Vec2(0))
        return;
    offset += velocity * FrameLoop::Instance().DeltaTime();
    if (map)
        map->offset = offset;
}

void StartMaterialAnimations(Node& root)
{
    // Inactive nodes are included, so a part that is hidden during the load also gets its
    // behaviours.
    for (const MaterialAnimations* stored : root.GetComponentsInChildren<MaterialAnimations>(Inactive::Include)) {
        for (const MaterialAnimation& animation : stored->entries)
            Attach(*stored->GetNode(), animation);
    }
}

} // namespace movra::scene
