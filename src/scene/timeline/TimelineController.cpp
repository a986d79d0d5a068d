/*
 * Plays segments on the node's timeline player, which is looked up again on each use. The position
 * lives in the player, while the base class holds the segment's end and the paused time. Starting
 * sets the speed to 1 and freezing sets it to 0, so a segment that has ended holds its last
 * position.
 */
#include "scene/timeline/TimelineController.h"

#include "platform/timeline/TimelinePlayer.h"
#include "platform/world/Node.h"

namespace movra::scene {

void TimelineController::Awake()
{
    if (TimelinePlayer* player = Player()) {
        player->SetPlayOnStart(false);
        StopAnimation();
    }
}

bool TimelineController::HasAnimation() const
{
    return Player() != nullptr;
}

void TimelineController::PlayAnimationClip(double start, double end)
{
    DropSegment();
    // HasAnimation is tested first because Length uses the player without a null check.
    if (HasAnimation() && Length() > 0)
        StartSegment(start, end);
}

bool TimelineController::IsPlaying() const
{
    return HasAnimation() && Player()->IsPlaying();
}

void TimelineController::StopAnimation()
{
    if (TimelinePlayer* player = Player()) {
        player->Stop();
        player->SetTime(0);
        _pausedTime = 0;
    }
}

void TimelineController::PauseAnimation()
{
    if (const TimelinePlayer* player = Player()) {
        // Taken before StopAll, so that ContinueAnimation resumes from here whatever stopping does
        // to the player's time.
        _pausedTime = player->Time();
        StopAll();
    }
}

// Unlike SetTime, this leaves the paused time as it is, so a later ContinueAnimation does not
// start from the sampled time.
void TimelineController::Sample(double time)
{
    if (TimelinePlayer* player = Player()) {
        player->SetTime(time);
        player->Evaluate();
    }
}

void TimelineController::SetTime(double time)
{
    if (!HasAnimation())
        return;
    if (IsPlaying()) {
        Sample(time);
    } else {
        // A player that is not playing is started at the new time and held there at once with
        // speed 0.
        RunFrom(time);
        Freeze();
    }
    _pausedTime = time;
}

void TimelineController::StopAll()
{
    DropSegment();
    if (TimelinePlayer* player = Player())
        player->Stop();
}

void TimelineController::RunFrom(double time)
{
    TimelinePlayer* player = Player();
    player->SetTime(time);
    player->Play();
    // Freeze leaves the speed at 0, and without this the next segment would stand still.
    player->SetSpeed(1);
}

void TimelineController::Freeze()
{
    Player()->SetSpeed(0);
}

std::optional<double> TimelineController::CurrentTime() const
{
    return HasAnimation() ? std::optional(Player()->Time()) : std::nullopt;
}

double TimelineController::Length() const
{
    return Player()->Duration();
}

TimelinePlayer* TimelineController::Player() const
{
    return GetNode()->GetComponent<TimelinePlayer>();
}

} // namespace movra::scene
