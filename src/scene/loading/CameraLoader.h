#pragma once

#include "platform/runtime/Task.h"

#include <QImage>
#include <QObject>

namespace movra {
class AssetLoader;
class BundleSystem;
class Node;
class PointerRouter;
class World;
} // namespace movra

namespace movra::scene {

class OrvelCameraManager;

/// The process-wide event of CameraLoader.
class CameraLoaderEvents : public QObject
{
    Q_OBJECT
signals:
    /// A rig was made; the model is not yet in it.
    void OnCameraChangeEvent(movra::scene::OrvelCameraManager& manager);
};

/// Builds the camera rig around a course's model.
class CameraLoader
{
public:
    CameraLoader(World& world, PointerRouter& router, BundleSystem& bundles, AssetLoader& assets);

    static CameraLoaderEvents& Events();
    /// Of the rig made last; null once that is gone.
    static OrvelCameraManager* CurrentCameraManager();

    /// Gives the rig's root. `background` names a picture in parentheses: "Hall (night)".
    Node* LoadCamera(Node& model, bool isCustomLocationLoaded, const QString& background, bool cameraLightEnabled);

private:
    Task<QImage> LoadBackground(QString name);

    World& _world;
    PointerRouter& _router;
    BundleSystem& _bundles;
    AssetLoader& _assets;
};

} // namespace movra::scene
