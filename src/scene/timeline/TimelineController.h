#pragma once

#include "scene/timeline/ITimelineController.h"

namespace movra {
class TimelinePlayer;
}

namespace movra::scene {

/// The animation back end over the model's timeline player. It puts the player to rest when it is added.
class TimelineController final : public ITimelineController
{
    Q_OBJECT
public:
    bool HasAnimation() const override;
    void PlayAnimationClip(double start, double end) override;
    bool IsPlaying() const override;
    void StopAnimation() override;
    void PauseAnimation() override;
    void Sample(double time) override;
    void SetTime(double time) override;
    void StopAll() override;

private:
    void Awake() override;
    void RunFrom(double time) override;
    void Freeze() override;
    std::optional<double> CurrentTime() const override;
    double Length() const override;

    TimelinePlayer* Player() const;
};

} // namespace movra::scene
