/*
 * Moves the view after the model's animated camera for as long as it holds a live automation token
 * from the manipulations handler. Playback starts the automation, LateTick closes in on the
 * animated pose, and a manual move cancels the token. Init must have succeeded before anything
 * else is called.
 */
#include "scene/camera/AnimationCameraHandler.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/world/Camera.h"
#include "platform/world/Node.h"

namespace movra::scene {
namespace {

constexpr double CAMERA_FOLLOW_SPEED = 9;

} // namespace

void AnimationCameraHandler::Init(Node& modelRoot, CameraManipulationsHandler& handler)
{
    _handler = &handler;
    connect(&handler, &CameraManipulationsHandler::CameraManuallyMoved, this,
            &AnimationCameraHandler::DisableCameraAnimation);

    const auto builtIn = CameraManipulationsHandler::FindBuiltInCamera(modelRoot);
    if (!builtIn)
        throw Error("Can't find built in camera");
    _builtIn = *builtIn;
    _builtIn.camera->SetActive(true);

    // Only the node's place counts: a camera on it would take over the view.
    if (auto* camera = _builtIn.camera->GetComponent<Camera>())
        camera->SetEnabled(false);
}

Vec3 AnimationCameraHandler::AnimationCameraPosition() const
{
    return _builtIn.camera->Position();
}

Vec3 AnimationCameraHandler::AnimationTargetPosition() const
{
    return _builtIn.target->Position();
}

void AnimationCameraHandler::OnAnimationPlaybackChange(bool isPlaying, bool autoplay)
{
    // Without autoplay the view jumps to the animated camera on the next followed frame; with it
    // the view glides there.
    _firstCameraAnimationFrame = !autoplay;
    if (isPlaying && !IsFollowing())
        _following = _handler->StartAutomatingCamera(false);
}

void AnimationCameraHandler::DisableCameraAnimation()
{
    // If another automation has taken over, the token is already cancelled and the other one keeps
    // running.
    if (IsFollowing())
        _handler->ReturnManualControl();
}

void AnimationCameraHandler::LateTick()
{
    if (!IsFollowing())
        return;
    const bool jumps = std::exchange(_firstCameraAnimationFrame, false);
    // At 60 frames per second this closes 0.15 of the gap per frame.
    const double share = jumps ? 1 : std::clamp(FrameLoop::Instance().DeltaTime() * CAMERA_FOLLOW_SPEED, 0.0, 1.0);
    _handler->SetCameraState(glm::mix(_handler->CameraPosition(), AnimationCameraPosition(), share),
                             glm::mix(_handler->CameraTarget(), AnimationTargetPosition(), share));
}

} // namespace movra::scene
