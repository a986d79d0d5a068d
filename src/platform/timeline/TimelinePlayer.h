#pragma once

#include "platform/timeline/Track.h"
#include "platform/world/NodeBehaviour.h"

#include <QPointer>

namespace movra {

/// Poses a model by its tracks. It sits on the model's root and advances between the ticks and the late step.
/// It writes only when its time has changed, so a stopped or paused model can be moved by others.
class TimelinePlayer : public NodeBehaviour
{
    Q_OBJECT

public:
    /// `targets` are the nodes that the curves name by index.
    TimelinePlayer(std::vector<TrackPtr> tracks, const std::vector<Node*>& targets);
    ~TimelinePlayer() override;

    const std::vector<TrackPtr>& Tracks() const { return _tracks; }

    /// The first track of that name, ignoring case; null without one.
    TrackPtr FindTrack(const QString& name) const;

    /// Takes effect with the next pose.
    void SetMuted(const TrackPtr& track, bool muted);
    bool IsMuted(const TrackPtr& track) const;

    /// The end of the last track, muted or not.
    double Duration() const { return _duration; }

    double Time() const { return _time; }

    /// The pose follows with Evaluate, with Play, or in the next frame while playing.
    void SetTime(double seconds);
    void Evaluate();

    /// Poses the model and runs on from the current time, which stops growing at the duration.
    void Play();

    /// Keeps pose and time, and puts the speed back to 1.
    void Stop();

    /// True at speed 0 too.
    bool IsPlaying() const { return _playing; }

    double Speed() const { return _speed; }
    void SetSpeed(double speed) { _speed = speed; }

    void SetPlayOnStart(bool play) { _playOnStart = play; }

private:
    /// A curve and the track it is from.
    struct Source
    {
        size_t track;
        const Curve* curve;
    };

    /// One property of one node, and every curve that moves it.
    struct Binding
    {
        QPointer<Node> node;
        std::vector<Source> sources;
    };

    void Start() override;
    void Advance(double seconds);
    const Curve* CurveInForce(const Binding& binding) const;

    std::vector<TrackPtr> _tracks;
    std::vector<bool> _muted;
    std::vector<Binding> _bindings;
    double _duration = 0;
    double _time = 0;
    double _posedTime = 0;
    double _speed = 1;
    bool _playing = false;
    bool _playOnStart = false;
};

} // namespace movra
