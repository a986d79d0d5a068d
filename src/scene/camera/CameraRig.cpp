/*
 * Puts together the node tree of the camera rig and returns the manager that drives it. The camera
 * carries the flat background and the two lights in its own branch, while the model root and the
 * input receiver stand beside it, so turning the camera does not turn the model. Components are
 * added in order of need: the handler takes the camera and the tracker, and the manager takes
 * references into several branches.
 */
#include "scene/camera/CameraRig.h"

#include "platform/world/Camera.h"
#include "platform/world/Light.h"
#include "platform/world/World.h"
#include "scene/camera/Backgrounds.h"
#include "scene/camera/CameraManipulationsHandler.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/camera/TouchGesturesTracker.h"

namespace movra::scene {
namespace {

void AddLight(Node& lights, const QString& name, const Vec3& angles, double intensity)
{
    Node* node = lights.CreateChild(name);
    node->SetLocalRotation(FromEuler(angles));
    node->AddComponent<Light>(LightSettings{.intensity = intensity});
}

QStringList BackgroundNames()
{
    QStringList names;
    for (const Background& background : Backgrounds())
        names.append(background.name);
    return names;
}

} // namespace

OrvelCameraManager& CreateCameraRig(World& world, PointerRouter& router, SpriteSwitcher::Loader loadBackground)
{
    Node* rig = world.CreateNode("OrvelCamera");

    Node* cameraObject = rig->CreateChild("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    auto* background = cameraObject->AddComponent<SpriteSwitcher>(BackgroundNames(), std::move(loadBackground));

    // The lights hang under the camera, so they turn with the view, and switching this one node
    // off darkens both.
    Node* lights = cameraObject->CreateChild("Lights");
    AddLight(*lights, "Key", {35, 30, 0}, 0.5);
    AddLight(*lights, "Fill", {-10, -50, 0}, 0.15);

    Node* modelRoot = rig->CreateChild("ModelRoot");

    // The tracker comes first, so that the handler follows a gesture in the frame in which it was made.
    Node* receiver = rig->CreateChild("InputReceiver");
    auto* tracker = receiver->AddComponent<TouchGesturesTracker>(router);
    auto* handler = receiver->AddComponent<CameraManipulationsHandler>(*camera, *tracker);
    handler->rotateSettings.InverseDirectionXAxis = true; // The model follows a vertical drag.

    return *rig->AddComponent<OrvelCameraManager>(OrvelCameraManager::Rig{*modelRoot, *lights, *handler, *background});
}

} // namespace movra::scene
