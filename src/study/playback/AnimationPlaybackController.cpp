/*
 * Steps through the frames of a course by playing one time range of the timeline after another.
 * PlayCurrentAnimation starts a range, and the timeline and the voice-over report back through
 * slots that meet in FinishFrameIfDone. _isListening decides whether such reports count, so it is
 * cleared before the timeline is paused or stopped. The next frame does not start by itself:
 * whoever receives OnCurrentFrameFinished has to ask for it. The timeline pointer turns null when
 * its object is destroyed, hence the repeated checks.
 */
#include "study/playback/AnimationPlaybackController.h"

#include "platform/input/Input.h"
#include "scene/camera/OrvelCameraManager.h"
#include "speech/voiceover/IVoiceoverManager.h"

namespace movra::study {

using enum AnimationPlaybackState;

namespace {

constexpr double SHORTEST_FRAME = 1e-4;
constexpr int MOST_EMPTY_FRAMES_IN_A_ROW = 100;
constexpr double START_POSE_INSET = 0.1;
constexpr double END_POSE_INSET = 0.2;

} // namespace

AnimationPlaybackEvents& AnimationPlaybackController::Events()
{
    static AnimationPlaybackEvents events;
    return events;
}

AnimationPlaybackController::AnimationPlaybackController(speech::IVoiceoverManager& voiceoverManager)
    : _voiceoverManager(voiceoverManager)
{
    using Voice = speech::IVoiceoverManager;
    connect(&voiceoverManager, &Voice::AudioPlaybackStarted, this, &AnimationPlaybackController::OnAudioStarted);
    connect(&voiceoverManager, &Voice::AudioPlaybackEnded, this, &AnimationPlaybackController::OnAudioEnded);
    connect(&voiceoverManager, &Voice::AudioPlaybackStopped, this, &AnimationPlaybackController::OnAudioEnded);
}

AnimationPlaybackController::~AnimationPlaybackController()
{
    // Events outlives this object, and its listeners would otherwise hear of a start without an
    // end.
    if (_state == Playing)
        emit Events().AnimationEndEvent();
}

void AnimationPlaybackController::Initialize(scene::ITimelineController* timelineController,
                                             std::shared_ptr<content::InteractiveAnimationsData> config)
{
    // Without a new config the former one stays, at first the empty default, so _config is never
    // null.
    if (config)
        _config = std::move(config);
    _config->InitDictionaries();
    ChangeAnimationStateWithNotify(Finished);
    UpdateAnimationStartEnd();

    _timelineController = timelineController;
    if (timelineController) {
        connect(timelineController, &scene::ITimelineController::OnPlayAction, this,
                &AnimationPlaybackController::OnPlay);
        connect(timelineController, &scene::ITimelineController::Finished, this,
                &AnimationPlaybackController::OnSegmentFinished);
    }
    emit OnAnimationInitialized(timelineController && timelineController->HasAnimation());
    ChangeAnimationStateWithNotify(Finished);
}

void AnimationPlaybackController::PlayCurrentAnimation(bool isForwardPlayback)
{
    if (!HasFrames())
        return;
    emit OnPlayStarted(_currentAnimationId);
    _currentAnimFrameFinished = false;
    if (!_timelineController)
        return;

    // A voice-over that was left paused will never report its end.
    if (IsPaused())
        _isAudioPlaying = false;
    StopAnimation();
    // Must precede OnAnimationFrameChanged: a voice-over started in response to that signal is
    // counted only while listening.
    _isListening = true;
    UpdateAnimationStartEnd();
    emit OnAnimationFrameChanged(_currentAnimationId);

    const bool isEmpty = _currentAnimEnd - _currentAnimStart < SHORTEST_FRAME;
    // Counts empty frames in a row. Going backwards, this method and PlayPreviousAnimation call
    // each other, and in a course of nothing but empty frames only this limit ends that, at the
    // 101st.
    _loopCounter = isEmpty ? _loopCounter + 1 : 0;
    if (_loopCounter > MOST_EMPTY_FRAMES_IN_A_ROW)
        return;
    if (isEmpty && !isForwardPlayback) {
        PlayPreviousAnimation();
        return;
    }
    // In this order, because the segment may finish, and the next frame start, before the call returns.
    ChangeAnimationStateWithNotify(Playing);
    _timelineController->PlayAnimationClip(_currentAnimStart, _currentAnimEnd);
}

void AnimationPlaybackController::PlayNextAnimation()
{
    if (!HasFrames())
        return;
    _currentAnimationId = Wrapped(_currentAnimationId + 1);
    // Wrapping to 0 means the last frame was passed; in a course of one frame that is so at every
    // call.
    if (_currentAnimationId == 0)
        emit OnAllFramesFinished();
    else
        PlayCurrentAnimation(true);
}

void AnimationPlaybackController::PlayPreviousAnimation()
{
    _currentAnimationId = Wrapped(_currentAnimationId - 1);
    PlayCurrentAnimation(false);
}

void AnimationPlaybackController::PlayAnimationById(int id)
{
    _currentAnimationId = id;
    PlayCurrentAnimation(true);
}

int AnimationPlaybackController::Wrapped(int id) const
{
    const int count = int(Animations().size());
    // With 5 frames, -1 becomes 4 and 5 becomes 0. Adding the count first matters because % keeps
    // the sign of a negative number.
    return count == 0 ? 0 : (id + count) % count;
}

void AnimationPlaybackController::OnPlaySwitch()
{
    if (_state == Playing)
        PauseAnimation();
    else if (_state == Paused)
        Resume();
    else
        PlayCurrentAnimation(true);
}

void AnimationPlaybackController::PauseAnimation()
{
    if (_state != Playing || !_timelineController)
        return;
    // Cleared first, so that nothing reported during the pause can finish the frame.
    // _isAudioPlaying is kept to tell Resume whether there is a sound to continue.
    _isListening = false;
    _timelineController->PauseAnimation();
    if (_isAudioPlaying)
        _voiceoverManager.PauseCurrentSound();
    ChangeAnimationStateWithNotify(Paused);
}

void AnimationPlaybackController::Resume()
{
    if (!_timelineController)
        return;
    emit OnPlayStarted(_currentAnimationId);
    _isListening = true;
    // The segment may have ended before the pause while the voice-over went on; the frame now
    // waits for a new report from ContinueAnimation.
    _currentAnimFrameFinished = false;
    UpdateAnimationStartEnd();
    if (_isAudioPlaying)
        Spawn(this, _voiceoverManager.ResumeCurrentSound());
    ChangeAnimationStateWithNotify(Playing);
    _timelineController->ContinueAnimation(_currentAnimEnd);
}

void AnimationPlaybackController::StopAnimation()
{
    if (_state == Finished)
        return;
    _isListening = false;
    if (_timelineController)
        _timelineController->StopAnimation();
}

void AnimationPlaybackController::SetFrameTime(double normalizedFrameTime)
{
    if (!_timelineController || !HasFrames())
        return;
    // In a frame from 2 to 6, a value of 0.25 seeks to 3.
    _timelineController->SetTime(
        std::lerp(_currentAnimStart, _currentAnimEnd, std::clamp(normalizedFrameTime, 0.0, 1.0)));
    // A finished frame becomes a paused one, so that OnPlaySwitch continues from the chosen time
    // instead of starting over.
    if (_state == Finished)
        ChangeAnimationStateWithNotify(Paused);
}

void AnimationPlaybackController::SetAnimationFrameEnd(int id)
{
    // True also means that there is a timeline to call. The time is set after the stop, which
    // rewinds the model; a frame from 2 to 6 is posed at 5.8 here and at 2.1 by
    // SetAnimationFrameStart.
    if (StopAtFrame(id))
        _timelineController->SetTime(_currentAnimEnd - END_POSE_INSET);
}

void AnimationPlaybackController::SetAnimationFrameStart(int id)
{
    if (StopAtFrame(id))
        _timelineController->SetTime(_currentAnimStart + START_POSE_INSET);
}

bool AnimationPlaybackController::StopAtFrame(int id)
{
    if (!_timelineController || !Animations().contains(id))
        return false;
    _currentAnimationId = id;
    StopAnimation();
    UpdateAnimationStartEnd();
    return true;
}

void AnimationPlaybackController::Tick()
{
    if (!_areKeysEnabled || !scene::OrvelCameraManager::AreKeysAllowed())
        return;
    if (Input::GetKeyDown(Qt::Key_PageDown))
        PlayNextAnimation();
    if (Input::GetKeyDown(Qt::Key_PageUp))
        PlayPreviousAnimation();
    if (Input::GetKeyDown(Qt::Key_Home))
        OnPlaySwitch();
}

void AnimationPlaybackController::UpdateAnimationStartEnd()
{
    const auto frame = Animations().find(_currentAnimationId);
    // An id without a frame leaves the former range in place, in a new controller 0 to 6.
    if (frame == Animations().end())
        return;
    _currentAnimStart = frame->second.animationStart;
    _currentAnimEnd = frame->second.animationStart + frame->second.animationTime;
}

void AnimationPlaybackController::OnPlay(double time)
{
    const double length = _currentAnimEnd - _currentAnimStart;
    if (_isListening)
        emit OnAnimationPlay(length == 0 ? 0 : std::clamp((time - _currentAnimStart) / length, 0.0, 1.0), length);
}

void AnimationPlaybackController::OnSegmentFinished()
{
    _currentAnimFrameFinished = true;
    FinishFrameIfDone();
}

void AnimationPlaybackController::OnAudioStarted()
{
    // A sound that starts while no frame is under way must not hold up a later one.
    _isAudioPlaying = _isListening;
}

void AnimationPlaybackController::OnAudioEnded()
{
    _isAudioPlaying = false;
    FinishFrameIfDone();
}

// Called after either end report, so the later one finishes the frame: if the segment ends at 4
// and the voice-over at 7, that is at 7. Listening stops first, so a frame finishes once, and the
// signal comes last because a receiver may start the next frame at once.
void AnimationPlaybackController::FinishFrameIfDone()
{
    if (!_isListening || !_currentAnimFrameFinished || _isAudioPlaying)
        return;
    _isListening = false;
    ChangeAnimationStateWithNotify(Finished);
    emit OnCurrentFrameFinished(_currentAnimationId);
}

void AnimationPlaybackController::ChangeAnimationStateWithNotify(AnimationPlaybackState state)
{
    _state = state;
    emit OnAnimationPlaybackStateChanged(state);
    // Reads the field, not the parameter, because a receiver of the signal above may already have
    // changed the state. A pause is announced as an end too.
    if (_state == Playing)
        emit Events().AnimationStartEvent();
    else
        emit Events().AnimationEndEvent();
}

} // namespace movra::study
