/*
 * Loads a course's location scene, makes it the active one and prepares its nodes by switching
 * colliders off and starting material animations. A failed remote fetch is tried once more,
 * through a second call of Load with retryOnFail false.
 */
#include "scene/loading/LocationLoader.h"

#include "core/log/Log.h"
#include "core/texts/TextFieldData.h"
#include "platform/bundles/AssetLoader.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/runtime/SceneManager.h"
#include "platform/world/Collider.h"
#include "platform/world/World.h"
#include "scene/loading/TextIds.h"
#include "scene/materials/AnimatedMaterial.h"

namespace movra::scene {
namespace {

void DisableColliders(Node& root)
{
    for (Collider* collider : root.GetComponentsInChildren<Collider>()) {
        // The test looks at the collider's own node, so a CameraBounds on a parent does not keep a
        // child's collider enabled.
        if (!collider->GetNode()->GetComponent<CameraBounds>())
            collider->SetEnabled(false);
    }
}

} // namespace

LocationLoader::LocationLoader(BundleSystem& bundles, AssetLoader& assets, SceneManager& scenes, World& world)
    : BundleStep(bundles), _assets(assets), _scenes(scenes), _world(world)
{}

QString LocationLoader::LoadingText() const
{
    return core::TextFieldData::GetText(TextId::LoadingLocation);
}

Task<Scene*> LocationLoader::Load(core::CoursePtr course, CancellationToken ct, bool retryOnFail)
{
    const QString key = course->location;
    core::Log::Print("Loading custom location - " + key);
    // Checked before the try block, so an unknown location ends in null at once, with no exception
    // and no retry.
    if (Bundles().Resolve(key).empty())
        co_return nullptr;

    try {
        Scene* location = co_await _assets.LoadScene(key, Progress(), ct);
        Prepare(*location);
        co_return location;
    } catch (const RemoteFetchError& failure) {
        if (!retryOnFail)
            throw;
        PrepareRetry(failure, key, "location - " + key);
    }
    // The second attempt stands after the handler because C++ does not allow co_await inside a
    // catch block.
    co_return co_await Load(course, ct, false);
}

void LocationLoader::Prepare(Scene& location)
{
    _scenes.SetActive(location);
    for (Node* root : _world.RootsOf(location)) {
        DisableColliders(*root);
        StartMaterialAnimations(*root);
    }
}

} // namespace movra::scene
