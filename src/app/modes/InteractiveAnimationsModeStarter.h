#pragma once

#include "scene/modes/ModeStarter.h"

namespace movra::scene {
class AnimationCameraHandler;
}

namespace movra::study {
class AnimationPlaybackController;
}

namespace movra::app {

/// Starts the playback of a course's animation, seen through the camera that is animated with it.
class InteractiveAnimationsModeStarter : public scene::ModeStarter
{
    Q_OBJECT
public:
    InteractiveAnimationsModeStarter(speech::IVoiceoverManager& voiceover,
                                     study::AnimationPlaybackController& playback);

    Task<> LoadModeAndFeatures(scene::CourseStatePtr state, CancellationToken ct) override;

private:
    void InitCamera(const content::LoadedCoursesState& state);
    void InitPlayback(const content::LoadedCoursesState& state);
    void ReturnToAnimationView();

    study::AnimationPlaybackController& _playback;
    QPointer<scene::AnimationCameraHandler> _animationCamera;
};

} // namespace movra::app
