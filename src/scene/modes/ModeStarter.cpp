/*
 * Holds the state of the open course, puts its model into the study pose and has descriptions
 * spoken. LoadModeAndFeatures has to run first, because the pose and the camera access read the
 * state it sets. SetCourseDescription only emits a signal; speech follows while the voiceover
 * connection is bound.
 */
#include "scene/modes/ModeStarter.h"

#include "platform/timeline/TimelinePlayer.h"
#include "scene/camera/OrvelCameraManager.h"
#include "scene/timeline/TimelineController.h"
#include "speech/voiceover/IVoiceoverManager.h"

namespace movra::scene {

ModeStarter::ModeStarter(speech::IVoiceoverManager& voiceoverManager) : _voiceoverManager(voiceoverManager) {}

Task<> ModeStarter::LoadModeAndFeatures(CourseStatePtr state, CancellationToken)
{
    _state = std::move(state);
    // The controller must be added before SetSceneToExploreFrame, which looks for it and leaves
    // the model alone when there is none.
    if (_state->Model->GetComponent<TimelinePlayer>())
        _state->Model->AddComponent<TimelineController>();
    SetSceneToExploreFrame();
    BindVoiceoverToDescriptionChange();
    co_return;
}

void ModeStarter::WithCourse(const QObject* receiver, std::function<void(const CourseStatePtr&)> handler) const
{
    // The state is set before ModeLoaded is raised, so a handler called here may run before the
    // mode's features are ready.
    if (_state)
        handler(_state);
    else
        connect(this, &ModeStarter::ModeLoaded, receiver, std::move(handler));
}

void ModeStarter::SetCourseDescription(const QString& text, const QString& title)
{
    emit DescriptionChanged(text, title);
}

void ModeStarter::BindVoiceoverToDescriptionChange()
{
    // Disconnecting first keeps a single connection when this is called twice; otherwise one
    // description would be vocalized twice.
    disconnect(_voiceover);
    _voiceover = connect(this, &ModeStarter::DescriptionChanged, this, &ModeStarter::VocalizeDescription);
}

void ModeStarter::UnbindVoiceoverFromDescriptionChange()
{
    _voiceoverManager.StopCurrentVoiceover();
    disconnect(_voiceover);
}

OrvelCameraManager& ModeStarter::CameraManager() const
{
    // Needs a loaded state and a camera manager under its CameraRoot, as neither pointer is
    // checked.
    return *_state->CameraRoot->GetComponentInChildren<OrvelCameraManager>();
}

void ModeStarter::SetSceneToExploreFrame()
{
    auto* timeline = _state->Model->GetComponent<TimelineController>();
    if (!timeline)
        return;
    const content::AnimationFrameData* frame = _state->GetStudyFrameData();
    timeline->StopAll();
    // Sampling comes between stopping and pausing, so the model rests at the start of the study
    // frame, or at 0 when the course has none.
    timeline->Sample(frame ? frame->animationStart : 0);
    timeline->PauseAnimation();
}

void ModeStarter::VocalizeDescription(const QString& text)
{
    // The course id goes with the text, so nothing is spoken before a state exists.
    if (_state)
        Spawn(this,
              _voiceoverManager.Vocalize(text, speech::EVoiceOverContext::Course, false, true, _state->CourseData->id));
}

} // namespace movra::scene
