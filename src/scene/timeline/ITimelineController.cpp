/*
 * Each late tick compares the back end's time with the segment's end and the animation's unplayed
 * tail, then either reports the position or freezes the animation and raises Finished.
 */
#include "scene/timeline/ITimelineController.h"

#include <cmath>

namespace movra::scene {
namespace {

constexpr double UNPLAYED_TAIL = 0.1;

} // namespace

void ITimelineController::StartSegment(double start, double end)
{
    _segmentEnd = end;
    RunFrom(std::nearbyint(start)); // A half goes to the even second.
    LateTick();
}

void ITimelineController::LateTick()
{
    if (!_segmentEnd)
        return;
    const std::optional<double> time = CurrentTime();
    if (time && *time < *_segmentEnd && *time < Length() - UNPLAYED_TAIL) {
        emit OnPlayAction(*time);
        return;
    }
    // Dropped before the signal, so that a slot on Finished can start the next segment without
    // losing it.
    DropSegment();
    if (time)
        Freeze();
    emit Finished();
}

} // namespace movra::scene
