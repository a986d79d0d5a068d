#pragma once

#include "platform/runtime/Task.h"

#include <QImage>

namespace movra {

class BundleSystem;
class Node;
class Scene;
class SceneManager;
class World;

/// Turns a key into what its bundle holds: downloads what is missing, decodes off the main loop, and makes the objects
/// in the last step, so a load that fails, is cancelled or is destroyed leaves nothing behind.
/// Throws RemoteFetchError when the bundle cannot be fetched or its cached copy is damaged, and Error otherwise.
class AssetLoader
{
public:
    /// The fraction of the load that is done, 0 to 1.
    using Progress = std::function<void(double)>;

    AssetLoader(BundleSystem& bundles, World& world, SceneManager& scenes);

    /// The model under a root that is named by the key and belongs to the active scene.
    Task<Node*> InstantiateModel(QString key, Progress progress = {}, CancellationToken ct = {});

    /// Adds a scene with one root, both with the name that the bundle gives, or else the key.
    Task<Scene*> LoadScene(QString key, Progress progress = {}, CancellationToken ct = {});

    Task<QImage> LoadSprite(QString key, CancellationToken ct = {});

private:
    template <class Asset>
    Task<Asset> Load(QString key, Asset (*decode)(const QByteArray&, const QString&), Progress progress,
                     CancellationToken ct);

    BundleSystem& _bundles;
    World& _world;
    SceneManager& _scenes;
};

} // namespace movra
