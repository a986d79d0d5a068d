/*
 * Sorts the curves of all tracks by the node property they move, so that overlapping tracks
 * contend for a property and one curve wins it. The frame loop's animation step drives Advance,
 * which moves the time on and calls Evaluate when the pose is out of date. Evaluate lets
 * CurveInForce pick the winner for each binding and notes the time it posed. Bindings hold raw
 * pointers to curves, which the shared tracks kept here hold in memory.
 */
#include "platform/timeline/TimelinePlayer.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/world/Node.h"

#include <algorithm>
#include <map>

namespace movra {

TimelinePlayer::TimelinePlayer(std::vector<TrackPtr> tracks, const std::vector<Node*>& targets)
    : _tracks(std::move(tracks)), _muted(_tracks.size(), false)
{
    std::map<std::pair<size_t, Curve::Property>, std::vector<Source>> sources;
    for (size_t track = 0; track < _tracks.size(); ++track) {
        _duration = std::max(_duration, _tracks[track]->end);
        for (const Curve& curve : _tracks[track]->curves)
            sources[{curve.target, curve.property}].push_back({track, &curve});
    }
    // A curve whose target lies outside the given nodes makes at() throw here, before anything is
    // played.
    for (auto& [moved, curves] : sources)
        _bindings.push_back({targets.at(moved.first), std::move(curves)});

    FrameLoop& loop = FrameLoop::Instance();
    connect(&loop, &FrameLoop::AnimationStep, this, [this, &loop] { Advance(loop.DeltaTime()); });
}

TimelinePlayer::~TimelinePlayer() = default;

TrackPtr TimelinePlayer::FindTrack(const QString& name) const
{
    const auto found = std::ranges::find_if(
        _tracks, [&](const TrackPtr& track) { return track->name.compare(name, Qt::CaseInsensitive) == 0; });
    return found == _tracks.end() ? nullptr : *found;
}

void TimelinePlayer::SetMuted(const TrackPtr& track, bool muted)
{
    // A track that is not this player's gives an index equal to the size, so at() throws.
    _muted.at(size_t(std::ranges::find(_tracks, track) - _tracks.begin())) = muted;
}

bool TimelinePlayer::IsMuted(const TrackPtr& track) const
{
    return _muted.at(size_t(std::ranges::find(_tracks, track) - _tracks.begin()));
}

void TimelinePlayer::SetTime(double seconds)
{
    _time = seconds;
}

void TimelinePlayer::Evaluate()
{
    for (const Binding& binding : _bindings) {
        const Curve* curve = CurveInForce(binding);
        if (curve && binding.node)
            curve->Apply(*binding.node, _time);
    }
    _posedTime = _time;
}

const Curve* TimelinePlayer::CurveInForce(const Binding& binding) const
{
    // A running track (2) outranks an ended one (1), and that one a track yet to begin (0). Within
    // a rank the latest start, the latest end or the earliest start wins. With tracks over 0 to 2
    // and 3 to 5, time 2.5 gives (1, 2) against (0, -3), so the ended one still holds the
    // property.
    const auto rank = [this](const Track& track) {
        if (_time < track.start)
            return std::pair(0, -track.start);
        return _time > track.end ? std::pair(1, track.end) : std::pair(2, track.start);
    };
    const Source* best = nullptr;
    for (const Source& source : binding.sources) {
        // Strictly greater, so on a tie the track listed first keeps the property.
        if (!_muted[source.track] && (!best || rank(*_tracks[source.track]) > rank(*_tracks[best->track])))
            best = &source;
    }
    return best ? best->curve : nullptr;
}

void TimelinePlayer::Play()
{
    _playing = true;
    // Posed here because Advance skips a time equal to _posedTime, which is 0 before any pose has
    // been written.
    Evaluate();
}

void TimelinePlayer::Stop()
{
    _playing = false;
    _speed = 1;
}

void TimelinePlayer::Start()
{
    if (_playOnStart)
        Play();
}

void TimelinePlayer::Advance(double seconds)
{
    if (!_playing || !IsLive())
        return;
    if (_time < _duration)
        _time = std::min(_time + seconds * _speed, _duration);
    // Compared with the posed time, not the previous one, so a SetTime call at speed 0 or past the
    // duration still shows.
    if (_time != _posedTime)
        Evaluate();
}

} // namespace movra
