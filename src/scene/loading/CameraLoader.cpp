/*
 * Switches off the live cameras, builds a new rig, moves the model into it, sets light and
 * background, and remembers the rig for CurrentCameraManager. The event goes out before Current()
 * changes, so a listener that asks for the current manager during it still gets the previous
 * rig's, or null.
 */
#include "scene/loading/CameraLoader.h"

#include "platform/bundles/AssetLoader.h"
#include "platform/bundles/BundleSystem.h"
#include "platform/world/Camera.h"
#include "platform/world/World.h"
#include "scene/camera/Backgrounds.h"
#include "scene/camera/CameraRig.h"
#include "scene/camera/OrvelCameraManager.h"

#include <QPointer>
#include <QRegularExpression>

namespace movra::scene {
namespace {

// A QPointer turns null by itself when the manager is destroyed; the one static serves every
// CameraLoader.
QPointer<OrvelCameraManager>& Current()
{
    static QPointer<OrvelCameraManager> manager;
    return manager;
}

QString PictureName(const QString& background)
{
    if (background.isEmpty())
        return DEFAULT_BACKGROUND;
    static const QRegularExpression inParentheses(R"(\(+([^)]+)\))");
    return inParentheses.match(background).captured(1);
}

} // namespace

CameraLoader::CameraLoader(World& world, PointerRouter& router, BundleSystem& bundles, AssetLoader& assets)
    : _world(world), _router(router), _bundles(bundles), _assets(assets)
{}

CameraLoaderEvents& CameraLoader::Events()
{
    static CameraLoaderEvents events;
    return events;
}

OrvelCameraManager* CameraLoader::CurrentCameraManager()
{
    return Current();
}

Node* CameraLoader::LoadCamera(Node& model, bool isCustomLocationLoaded, const QString& background,
                               bool cameraLightEnabled)
{
    // Runs before the rig is made, as the loop would otherwise switch off a camera of the new rig
    // too.
    for (Camera* camera : _world.Live<Camera>()) {
        camera->GetNode()->SetActive(false);
        camera->SetEnabled(false);
    }

    // The callback holds a bare `this`, so the loader must still exist whenever the rig asks for a
    // picture.
    OrvelCameraManager& manager =
        CreateCameraRig(_world, _router, [this](const QString& name) { return LoadBackground(name); });
    emit Events().OnCameraChangeEvent(manager);
    model.SetParent(manager.GetModelRoot());

    if (!cameraLightEnabled)
        manager.DisableCameraLight();
    manager.SetCameraBackground(isCustomLocationLoaded, PictureName(background));
    Current() = &manager;
    return manager.GetNode();
}

// The name is taken by value, because a reference could dangle while the coroutine is suspended.
Task<QImage> CameraLoader::LoadBackground(QString name)
{
    // Content may bring its own picture under the name of a built-in one.
    if (!_bundles.Resolve(name).empty())
        co_return co_await _assets.LoadSprite(name);
    co_return std::ranges::find(Backgrounds(), name, &Background::name)->Paint();
}

} // namespace movra::scene
