#pragma once

#include "scene/modes/ModeStarter.h"

namespace movra::scene {
class AnimationCameraHandler;
}

namespace movra::app {

/// Starts the playback of a course's animation, seen through the camera that is animated with it.
class InteractiveAnimationsModeStarter : public scene::ModeStarter
{
    Q_OBJECT
public:
    explicit InteractiveAnimationsModeStarter(speech::IVoiceoverManager& voiceover);

    Task<> LoadModeAndFeatures(scene::CourseStatePtr state, CancellationToken ct) override;

private:
    void InitCamera(const content::LoadedCoursesState& state);
    void ReturnToAnimationView();

    QPointer<scene::AnimationCameraHandler> _animationCamera;
};

} // namespace movra::app
