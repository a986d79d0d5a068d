#pragma once

#include "platform/timeline/Track.h"
#include "platform/world/Node.h"

#include <QPointer>

namespace movra {

/// Plays the one clip of a model that has no timeline. It sits on the model's root.
class LegacyAnimation final : public NodeComponent
{
    Q_OBJECT

public:
    explicit LegacyAnimation(std::optional<LegacyClip> clip = {}, const std::vector<Node*>& targets = {});
    ~LegacyAnimation() override;

    const std::optional<LegacyClip>& Clip() const { return _clip; }

    double Time() const { return _time; }
    void SetTime(double seconds) { _time = seconds; }
    double Speed() const { return _speed; }
    void SetSpeed(double speed) { _speed = speed; }

    /// Runs on from the current time, which stops growing at the clip's length.
    void Play() { _playing = _clip.has_value(); }

    /// Keeps pose, time and speed.
    void Stop() { _playing = false; }
    void Rewind() { _time = 0; }
    bool IsPlaying() const { return _playing; }

    /// Poses the model without changing the time.
    void Sample(double seconds);

private:
    void Advance(double seconds);

    std::optional<LegacyClip> _clip;
    std::vector<QPointer<Node>> _targets;
    double _time = 0;
    std::optional<double> _posedTime;
    double _speed = 1;
    bool _playing = false;
};

} // namespace movra
