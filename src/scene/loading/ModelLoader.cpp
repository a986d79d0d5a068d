/*
 * Instantiates a course's model under the key made from its id and starts the material animations
 * stored in it. Only a remote fetch failure is retried; other exceptions go straight to the
 * caller.
 */
#include "scene/loading/ModelLoader.h"

#include "core/log/Log.h"
#include "core/texts/TextFieldData.h"
#include "platform/bundles/AssetLoader.h"
#include "platform/bundles/BundleSystem.h"
#include "scene/loading/TextIds.h"
#include "scene/materials/AnimatedMaterial.h"

namespace movra::scene {

ModelLoader::ModelLoader(BundleSystem& bundles, AssetLoader& assets) : BundleStep(bundles), _assets(assets) {}

QString ModelLoader::LoadingText() const
{
    return core::TextFieldData::GetText(TextId::LoadingModel);
}

Task<Node*> ModelLoader::Load(core::CoursePtr course, CancellationToken ct, bool retryOnFail)
{
    const QString key = BundleKey(course->id);
    try {
        Task<Node*> instantiation = _assets.InstantiateModel(key, Progress(), ct);
        core::Log::Print("Loading " + course->id);
        Node* model = co_await instantiation;
        StartMaterialAnimations(*model);
        co_return model;
    } catch (const RemoteFetchError& failure) {
        // False on the second attempt, which ends the recursion: a load makes at most two
        // attempts, and the second failure reaches the caller.
        if (!retryOnFail)
            throw;
        PrepareRetry(failure, key, "course - " + course->id);
    }
    co_return co_await Load(course, ct, false);
}

} // namespace movra::scene
