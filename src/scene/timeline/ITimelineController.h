#pragma once

#include "platform/world/NodeBehaviour.h"

#include <optional>

namespace movra::scene {

/// Plays segments of a model's animation; it sits on the model's root. Times are in seconds.
/// Without an animation on its node every operation does nothing.
class ITimelineController : public NodeBehaviour
{
    Q_OBJECT
public:
    virtual bool HasAnimation() const = 0;
    /// Starts at the whole second nearest to `start`, and never plays the last 0.1 s of the animation.
    /// Finished may be raised before this returns.
    virtual void PlayAnimationClip(double start, double end) = 0;
    virtual bool IsPlaying() const = 0;
    virtual void StopAnimation() = 0;
    virtual void PauseAnimation() = 0;
    virtual void Sample(double time) = 0;
    virtual void SetTime(double time) = 0;
    void ContinueAnimation(double end) { PlayAnimationClip(_pausedTime, end); }
    virtual void StopAll() = 0;

signals:
    /// A segment reached its end; one that is paused, stopped or replaced does not.
    void Finished();
    /// Once a frame while a segment plays.
    void OnPlayAction(double time);

protected:
    void StartSegment(double start, double end);
    void DropSegment() { _segmentEnd.reset(); }

    virtual void RunFrom(double time) = 0;
    virtual void Freeze() = 0;
    /// Nothing when the animation is gone.
    virtual std::optional<double> CurrentTime() const = 0;
    virtual double Length() const = 0;

    double _pausedTime = 0;

private:
    void LateTick() override;

    std::optional<double> _segmentEnd;
};

} // namespace movra::scene
