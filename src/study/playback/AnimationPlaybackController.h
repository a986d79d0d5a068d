#pragma once

#include "content/records/InteractiveAnimationsData.h"
#include "scene/timeline/ITimelineController.h"

#include <QPointer>

namespace movra::speech {
class IVoiceoverManager;
}

namespace movra::study {

enum class AnimationPlaybackState { Playing, Paused, Finished };

/// What the playback of any scene tells the whole application.
class AnimationPlaybackEvents : public QObject
{
    Q_OBJECT

signals:
    void AnimationStartEvent();
    void AnimationEndEvent();
};

/// Plays the frames of an animation course one at a time. A frame is done when both its segment of the model's
/// animation and its voice-over have ended. A frame's id is its position; without frames nothing does anything.
class AnimationPlaybackController : public QObject
{
    Q_OBJECT

public:
    static AnimationPlaybackEvents& Events();

    explicit AnimationPlaybackController(speech::IVoiceoverManager& voiceoverManager);
    ~AnimationPlaybackController() override;

    /// Once for each loaded course. Without a back end no frame plays.
    void Initialize(scene::ITimelineController* timelineController,
                    std::shared_ptr<content::InteractiveAnimationsData> config);

    AnimationPlaybackState State() const { return _state; }
    bool IsPaused() const { return _state == AnimationPlaybackState::Paused; }
    const std::map<int, content::AnimationFrameData>& Animations() const { return _config->AnimationsById; }
    const content::InteractiveAnimationsData& CurrentConfigData() const { return *_config; }
    int CurrentAnimationFrameId() const { return _currentAnimationId; }
    std::pair<double, double> GetCurrentFrameStartEnd() const { return {_currentAnimStart, _currentAnimEnd}; }

    /// Going backwards passes over frames without a length.
    void PlayCurrentAnimation(bool isForwardPlayback);
    /// After the last frame this makes the first one current without playing it.
    void PlayNextAnimation();
    void PlayPreviousAnimation();
    void PlayAnimationById(int id);
    void PlayNextAnimationById(int id) { PlayAnimationById(Wrapped(id + 1)); }
    void PlayAnimationByIndex(int index) { PlayAnimationById(index); }

    /// Pauses, resumes, or plays a finished frame again.
    void OnPlaySwitch();
    void PauseAnimation();
    /// Rewinds the model and leaves the state as it is.
    void StopAnimation();

    /// Seeks within the current frame, from 0 at its start to 1 at its end.
    void SetFrameTime(double normalizedFrameTime);
    /// These pose the model just inside a frame.
    void SetAnimationFrameEnd(int id);
    void SetAnimationFrameStart(int id);

    /// Page Down, Page Up and Home.
    void Tick();
    void EnableKeys(bool value) { _areKeysEnabled = value; }

signals:
    /// Also when the state is set to what it was.
    void OnAnimationPlaybackStateChanged(movra::study::AnimationPlaybackState state);
    /// A frame is taken for playing.
    void OnAnimationFrameChanged(int frameId);
    void OnAnimationInitialized(bool hasAnimation);
    void OnCurrentFrameFinished(int frameId);
    /// A frame starts or resumes.
    void OnPlayStarted(int frameId);
    void OnAllFramesFinished();
    void OnAnimationPlay(double normalizedTime, double frameLength);

private:
    bool HasFrames() const { return !Animations().empty(); }
    int Wrapped(int id) const;
    void Resume();
    bool StopAtFrame(int id);
    void UpdateAnimationStartEnd();
    void OnPlay(double time);
    void OnSegmentFinished();
    void OnAudioStarted();
    void OnAudioEnded();
    void FinishFrameIfDone();
    void ChangeAnimationStateWithNotify(AnimationPlaybackState state);

    speech::IVoiceoverManager& _voiceoverManager;
    QPointer<scene::ITimelineController> _timelineController;
    std::shared_ptr<content::InteractiveAnimationsData> _config =
        std::make_shared<content::InteractiveAnimationsData>();
    AnimationPlaybackState _state = AnimationPlaybackState::Finished;
    int _currentAnimationId = 0;
    double _currentAnimStart = 0;
    double _currentAnimEnd = 6;
    /// A frame is under way, so that reports of the back end and the voice-over are about it.
    bool _isListening = false;
    bool _isAudioPlaying = false;
    bool _currentAnimFrameFinished = true;
    bool _areKeysEnabled = true;
    /// Frames without a length played in a row.
    int _loopCounter = 0;
};

} // namespace movra::study
