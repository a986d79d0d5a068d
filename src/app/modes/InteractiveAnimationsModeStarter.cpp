#include "app/modes/InteractiveAnimationsModeStarter.h"

#include "core/log/Log.h"
#include "scene/camera/AnimationCameraHandler.h"
#include "scene/camera/OrvelCameraManager.h"

namespace movra::app {

InteractiveAnimationsModeStarter::InteractiveAnimationsModeStarter(speech::IVoiceoverManager& voiceover)
    : ModeStarter(voiceover)
{}

Task<> InteractiveAnimationsModeStarter::LoadModeAndFeatures(scene::CourseStatePtr state, CancellationToken ct)
{
    if (!state->InteractiveAnimations)
        throw Error("The course has no interactive animations");
    co_await ModeStarter::LoadModeAndFeatures(state, ct);

    SetCourseDescription(state->CourseData->GetDescription(), state->CourseData->GetName());
    InitCamera(*state);

    core::Log::Print("Interactive Mode loaded!");
    emit ModeLoaded(state);
}

void InteractiveAnimationsModeStarter::InitCamera(const content::LoadedCoursesState& state)
{
    scene::CameraManipulationsHandler& handler = CameraManager().CameraManipulationsHandler();
    handler.Init(*state.Model);
    _animationCamera = state.CameraRoot->AddComponent<scene::AnimationCameraHandler>();
    _animationCamera->Init(*state.Model, handler);
    handler.SetCameraRotationLimited(state.CourseData->cameraLimit > 0);
    connect(&handler, &scene::CameraManipulationsHandler::DoubleClicked, this,
            &InteractiveAnimationsModeStarter::ReturnToAnimationView);
}

void InteractiveAnimationsModeStarter::ReturnToAnimationView()
{
    scene::OrvelCameraManager& camera = CameraManager();
    const scene::CameraManipulationsHandler& handler = camera.CameraManipulationsHandler();
    Spawn(this, camera.AutomateCameraTranslation(handler.CameraPosition(), _animationCamera->AnimationCameraPosition(),
                                                 handler.CameraTarget(), _animationCamera->AnimationTargetPosition(),
                                                 scene::OrvelCameraManager::RESET_SECONDS, QEasingCurve::Linear));
}

} // namespace movra::app
