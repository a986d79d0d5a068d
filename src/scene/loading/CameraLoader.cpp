#include "scene/loading/CameraLoader.h"

#include "platform/world/Camera.h"
#include "platform/world/World.h"
#include "scene/camera/Backgrounds.h"
#include "scene/camera/CameraRig.h"
#include "scene/camera/OrvelCameraManager.h"

#include <QPointer>
#include <QRegularExpression>

namespace movra::scene {
namespace {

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

CameraLoader::CameraLoader(World& world, PointerRouter& router) : _world(world), _router(router) {}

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
    for (Camera* camera : _world.Live<Camera>()) {
        camera->GetNode()->SetActive(false);
        camera->SetEnabled(false);
    }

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

Task<QImage> CameraLoader::LoadBackground(QString name)
{
    co_return std::ranges::find(Backgrounds(), name, &Background::name)->Paint();
}

} // namespace movra::scene
