/*
 * Plays segments on the node's legacy animation, with requested times first brought into the
 * window of its clip. The base class decides when a segment ends, while this back end starts,
 * freezes and reads the animation. Pausing and sampling store the position from which
 * ContinueAnimation starts, and stopping sets it to zero.
 */
#include "scene/timeline/LegacyTimelineController.h"

#include "platform/timeline/LegacyAnimation.h"
#include "platform/world/Node.h"

namespace movra::scene {

// Looks for the component alone; unlike Animation(), it does not ask for a clip.
bool LegacyTimelineController::HasAnimation() const
{
    return GetNode()->GetComponent<LegacyAnimation>() != nullptr;
}

void LegacyTimelineController::PlayAnimationClip(double start, double end)
{
    // The old segment goes first, so a request that cannot play still ends it, without Finished.
    DropSegment();
    if (Animation() && Length() > 0)
        StartSegment(InClipWindow(start), InClipWindow(end));
}

bool LegacyTimelineController::IsPlaying() const
{
    return Animation() && Animation()->IsPlaying();
}

void LegacyTimelineController::StopAnimation()
{
    if (LegacyAnimation* animation = Animation()) {
        Freeze();
        animation->Rewind();
        _pausedTime = 0;
    }
}

void LegacyTimelineController::PauseAnimation()
{
    if (const LegacyAnimation* animation = Animation()) {
        Freeze();
        // Read before StopAll, so the kept position does not depend on what stopping does to the
        // animation's time.
        _pausedTime = animation->Time();
        StopAll();
    }
}

void LegacyTimelineController::Sample(double time)
{
    if (const LegacyAnimation* animation = Animation()) {
        SetTime(time);
        // Takes the time back from the animation, because SetTime may have clamped the requested
        // one.
        _pausedTime = animation->Time();
    }
}

// Leaves the paused time alone; Sample is the one that updates it.
void LegacyTimelineController::SetTime(double time)
{
    if (LegacyAnimation* animation = Animation()) {
        animation->SetTime(InClipWindow(time));
        animation->Sample(animation->Time());
    }
}

void LegacyTimelineController::StopAll()
{
    DropSegment();
    if (LegacyAnimation* animation = Animation())
        animation->Stop();
}

void LegacyTimelineController::RunFrom(double time)
{
    LegacyAnimation* animation = Animation();
    animation->SetTime(time);
    animation->SetSpeed(1);
    animation->Play();
}

// Has no null check: callers must have made sure of an animation with a clip, as LateTick does
// through CurrentTime.
void LegacyTimelineController::Freeze()
{
    Animation()->SetSpeed(0);
}

std::optional<double> LegacyTimelineController::CurrentTime() const
{
    return Animation() ? std::optional(Animation()->Time()) : std::nullopt;
}

double LegacyTimelineController::Length() const
{
    return Animation()->Clip()->Length();
}

LegacyAnimation* LegacyTimelineController::Animation() const
{
    auto* animation = GetNode()->GetComponent<LegacyAnimation>();
    return animation && animation->Clip() ? animation : nullptr;
}

double LegacyTimelineController::InClipWindow(double time) const
{
    // The window comes from a file and may be upside down, which std::clamp does not allow.
    const LegacyClip& clip = *Animation()->Clip();
    // A missing bound falls back to 0 or the clip's length. In a window from 2 to 5, a time of 7
    // becomes 5 and 1 becomes 2. In one from 5 to 2 every time becomes 5, because the start is
    // applied last.
    return std::max(clip.startTime.value_or(0), std::min(time, clip.stopTime.value_or(clip.Length())));
}

} // namespace movra::scene
