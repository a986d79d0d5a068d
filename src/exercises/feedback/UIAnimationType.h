#pragma once

#include "platform/runtime/CallbackList.h"
#include "platform/runtime/Tween.h"
#include "platform/stage/Widget.h"

#include <deque>

namespace movra::exercises {

/// An animated piece of interface, whose actions wait for it to come to rest or cut it short.
/// In each played state `presence` rises to 1, holds and falls back; the template decides what that looks like.
class UIAnimationType : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fadeInSeconds MEMBER _fadeInSeconds)
    Q_PROPERTY(double holdSeconds MEMBER _holdSeconds)
    Q_PROPERTY(double fadeOutSeconds MEMBER _fadeOutSeconds)
    Q_PROPERTY(QString animatorState READ AnimatorState NOTIFY Animated)
    Q_PROPERTY(double presence MEMBER _presence NOTIFY Animated)

public:
    static constexpr auto IDLE = "Idle";

    const QString& AnimatorState() const { return _state; }
    bool IsPlaying() const { return _state != IDLE; }

    /// The action runs in a frame that finds the piece at rest, and is expected to play a state.
    void AddToQueue(std::function<void()> action) { _animations.push_back(std::move(action)); }
    /// Drops whatever plays or waits; the action runs at the end of the frame.
    void PlayImmediately(std::function<void()> action);
    /// Plays a state from its start, and then rests.
    void PlayState(const QString& state);

signals:
    void Animated();

protected:
    void Tick() override;

private:
    void Rest();
    Tween Fade(double from, double to, double seconds);

    double _fadeInSeconds = 0.2;
    double _holdSeconds = 1;
    double _fadeOutSeconds = 0.3;

    QString _state = IDLE;
    double _presence = 0;
    Tween _clip;
    std::deque<std::function<void()>> _animations;
    Registration _immediate;
};

} // namespace movra::exercises
