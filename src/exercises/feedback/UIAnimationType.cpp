/*
 * Plays one clip at a time, a fade in, a hold and a fade out, and starts queued actions only from
 * rest. Tick takes one waiting action per call, the action is expected to call PlayState, and Rest
 * ends the clip in idle. PlayImmediately bypasses the queue after emptying it.
 */
#include "exercises/feedback/UIAnimationType.h"

#include "platform/runtime/FrameLoop.h"

namespace movra::exercises {

void UIAnimationType::PlayImmediately(std::function<void()> action)
{
    _animations.clear();
    _clip.Kill();
    Rest();
    _immediate = FrameLoop::Instance().AtEndOfFrame(std::move(action));
}

void UIAnimationType::PlayState(const QString& state)
{
    _clip.Kill();
    _state = state;
    _clip = Tween::Sequence(this)
                .Append(Fade(0, 1, _fadeInSeconds))
                .AppendInterval(_holdSeconds)
                .Append(Fade(1, 0, _fadeOutSeconds))
                .OnComplete([this] { Rest(); });
    emit Animated();
}

void UIAnimationType::Tick()
{
    if (IsPlaying() || _animations.empty())
        return;
    const auto action = std::move(_animations.front());
    // Removed before it runs, so that the action may itself add to the queue.
    _animations.pop_front();
    action();
}

void UIAnimationType::Rest()
{
    _state = IDLE;
    _presence = 0;
    emit Animated();
}

Tween UIAnimationType::Fade(double from, double to, double seconds)
{
    return Tween::Between(this, from, to, seconds, [this](double presence) {
        _presence = presence;
        emit Animated();
    });
}

} // namespace movra::exercises
