#pragma once

#include "core/courses/CourseData.h"
#include "scene/loading/BundleStep.h"

namespace movra {
class AssetLoader;
class Scene;
class SceneManager;
class World;
} // namespace movra

namespace movra::scene {

/// Adds a course's location to the mode scene and makes it the active scene. Only its camera bounds keep their
/// colliders.
class LocationLoader : public BundleStep
{
public:
    LocationLoader(BundleSystem& bundles, AssetLoader& assets, SceneManager& scenes, World& world);

    QString LoadingText() const override;
    /// Null when no catalog knows the location. A load that fails or is cancelled leaves no scene behind.
    Task<Scene*> Load(core::CoursePtr course, CancellationToken ct, bool retryOnFail = true);

private:
    void Prepare(Scene& location);

    AssetLoader& _assets;
    SceneManager& _scenes;
    World& _world;
};

} // namespace movra::scene
