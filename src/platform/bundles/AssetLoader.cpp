/*
 * Loads models, scenes and pictures by key through one shared path. Load resolves the key,
 * downloads its bundles, then reads and decodes the first of them on a worker. The public methods
 * differ in the decoder they hand to it and in what they build from the result once it is back.
 */
#include "platform/bundles/AssetLoader.h"

#include "platform/bundles/BundleSystem.h"
#include "platform/gltf/Gltf.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/SceneManager.h"
#include "platform/system/Files.h"
#include "platform/world/World.h"

namespace movra {

namespace {

/// How much of a load's progress its download makes up.
constexpr double DOWNLOAD_SHARE = 0.9;

// A null image becomes an Error, which is what makes Decode look for a damaged copy.
QImage ReadPicture(const QByteArray& bytes, const QString& fileName)
{
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull())
        throw Error(fileName + " is no picture");
    return picture;
}

template <class Asset>
Asset Decode(const BundleLocation& bundle, const QString& path, Asset (*decode)(const QByteArray&, const QString&))
{
    const QByteArray bytes = ReadFile(path);
    try {
        return decode(bytes, bundle.primaryKey);
    } catch (const Error&) {
        // It matched its hash when it entered the cache, so hashing again is worth its time only now.
        if (bundle.IsRemote() && BundleHash(bytes) != bundle.Hash())
            throw RemoteFetchError("The cached copy of " + bundle.primaryKey + " is damaged");
        // The file is local or still matches its hash, so the decoder's own message is the right
        // one.
        throw;
    }
}

} // namespace

AssetLoader::AssetLoader(BundleSystem& bundles, World& world, SceneManager& scenes)
    : _bundles(bundles), _world(world), _scenes(scenes)
{}

template <class Asset>
Task<Asset> AssetLoader::Load(QString key, Asset (*decode)(const QByteArray&, const QString&), Progress progress,
                              CancellationToken ct)
{
    if (!progress)
        progress = [](double) {};
    // Half of the bytes give 0.45. With nothing to download this is not called, and progress goes
    // from 0 straight to 0.9.
    const auto onReceived = [&](qint64 received, qint64 total) {
        progress(DOWNLOAD_SHARE * static_cast<double>(received) / static_cast<double>(total));
    };
    const std::vector<ResourceLocation> locations = _bundles.Resolve(key);
    progress(0);
    co_await _bundles.Download(key, onReceived, ct);
    progress(DOWNLOAD_SHARE);

    // An unknown key gives an empty list, but Download has thrown for it by now.
    const BundleLocation& bundle = locations.front().dependencies.front();
    // The job holds copies of the bundle and its path, so the worker touches neither this loader
    // nor the coroutine's locals.
    const auto job = [bundle, path = _bundles.LocalPath(bundle), decode] { return Decode(bundle, path, decode); };
    Asset asset = co_await RunOnWorker(job, ct);
    progress(1);
    co_return asset;
}

Task<Node*> AssetLoader::InstantiateModel(QString key, Progress progress, CancellationToken ct)
{
    const ModelPtr model = co_await Load(key, &ReadGltf, std::move(progress), ct);
    Node* const root = _world.CreateNode(key);
    Instantiate(*model, *root);
    co_return root;
}

Task<Scene*> AssetLoader::LoadScene(QString key, Progress progress, CancellationToken ct)
{
    const ModelPtr model = co_await Load(key, &ReadGltf, std::move(progress), ct);
    Scene& scene = _scenes.AddScene(model->sceneName.isEmpty() ? key : model->sceneName);
    Instantiate(*model, *_world.CreateRoot(scene.Name(), scene));
    co_return &scene;
}

Task<QImage> AssetLoader::LoadSprite(QString key, CancellationToken ct)
{
    return Load(std::move(key), &ReadPicture, nullptr, std::move(ct));
}

} // namespace movra
