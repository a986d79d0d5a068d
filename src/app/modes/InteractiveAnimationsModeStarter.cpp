/*
 * Loads a course's animation scene in a fixed order: the base mode, the description, the camera,
 * then the playback. From then on signals drive it: the playback state reaches the animation
 * camera, each new frame replaces the title and description, and a double click takes the user
 * back to the animated view. The animation camera is the piece shared by these paths, so it has to
 * exist before the playback is connected.
 */
#include "app/modes/InteractiveAnimationsModeStarter.h"

#include "core/log/Log.h"
#include "scene/camera/AnimationCameraHandler.h"
#include "scene/camera/OrvelCameraManager.h"
#include "study/playback/AnimationPlaybackController.h"

namespace movra::app {

InteractiveAnimationsModeStarter::InteractiveAnimationsModeStarter(speech::IVoiceoverManager& voiceover,
                                                                   study::AnimationPlaybackController& playback)
    : ModeStarter(voiceover), _playback(playback)
{}

Task<> InteractiveAnimationsModeStarter::LoadModeAndFeatures(scene::CourseStatePtr state, CancellationToken ct)
{
    // Checked before the base class loads anything, so a course without animations fails with
    // nothing set up.
    if (!state->InteractiveAnimations)
        throw Error("The course has no interactive animations");
    co_await ModeStarter::LoadModeAndFeatures(state, ct);

    SetCourseDescription(state->CourseData->GetDescription(), state->CourseData->GetName());
    // InitPlayback uses the animation camera as the receiver of a connection, so InitCamera has to
    // run first.
    InitCamera(*state);
    InitPlayback(*state);

    core::Log::Print("Interactive Mode loaded!");
    emit ModeLoaded(state);
}

void InteractiveAnimationsModeStarter::InitCamera(const content::LoadedCoursesState& state)
{
    // The handler takes the model first, as the animation camera is then initialised with that
    // same handler. A cameraLimit of 0 or less leaves rotation unlimited; any positive value
    // limits it.
    scene::CameraManipulationsHandler& handler = CameraManager().CameraManipulationsHandler();
    handler.Init(*state.Model);
    _animationCamera = state.CameraRoot->AddComponent<scene::AnimationCameraHandler>();
    _animationCamera->Init(*state.Model, handler);
    handler.SetCameraRotationLimited(state.CourseData->cameraLimit > 0);
    connect(&handler, &scene::CameraManipulationsHandler::DoubleClicked, this,
            &InteractiveAnimationsModeStarter::ReturnToAnimationView);
}

void InteractiveAnimationsModeStarter::InitPlayback(const content::LoadedCoursesState& state)
{
    using Playback = study::AnimationPlaybackController;
    connect(&_playback, &Playback::OnAnimationPlaybackStateChanged, _animationCamera,
            [this](study::AnimationPlaybackState now) {
                _animationCamera->OnAnimationPlaybackChange(now == study::AnimationPlaybackState::Playing, false);
            });
    // The frame id is looked up in the playback's own list, so it has to be one that Animations()
    // holds.
    connect(&_playback, &Playback::OnAnimationFrameChanged, this, [this](int frameId) {
        const content::AnimationFrameData& frame = _playback.Animations().at(frameId);
        SetCourseDescription(frame.description, frame.title);
    });
    // Comes after both connections, so that a state or frame reported during initialisation is
    // already heard.
    _playback.Initialize(state.Model->GetComponent<scene::ITimelineController>(), state.InteractiveAnimations);
}

// Moves the camera and its target at an even pace from where the user left them to where the
// animation has them. The move is spawned and not awaited, so the click handler returns at once.
void InteractiveAnimationsModeStarter::ReturnToAnimationView()
{
    scene::OrvelCameraManager& camera = CameraManager();
    const scene::CameraManipulationsHandler& handler = camera.CameraManipulationsHandler();
    Spawn(this, camera.AutomateCameraTranslation(handler.CameraPosition(), _animationCamera->AnimationCameraPosition(),
                                                 handler.CameraTarget(), _animationCamera->AnimationTargetPosition(),
                                                 scene::OrvelCameraManager::RESET_SECONDS, QEasingCurve::Linear));
}

} // namespace movra::app
