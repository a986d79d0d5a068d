#pragma once

#include "scene/timeline/ITimelineController.h"

namespace movra {
class LegacyAnimation;
}

namespace movra::scene {

/// The animation back end over a model's single clip. Times are kept inside the clip's window.
class LegacyTimelineController final : public ITimelineController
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
    void RunFrom(double time) override;
    void Freeze() override;
    std::optional<double> CurrentTime() const override;
    double Length() const override;

    /// Null without a clip too.
    LegacyAnimation* Animation() const;
    double InClipWindow(double time) const;
};

} // namespace movra::scene
