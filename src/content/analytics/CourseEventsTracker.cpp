/*
 * Each Initialize() sends one event with the course's id, named after the open mode scene, so
 * "Exam" gives "exam_loaded"; without a loaded course it sends nothing.
 */
#include "content/analytics/CourseEventsTracker.h"

#include "content/analytics/IAnalyticsProvider.h"
#include "core/courses/CourseData.h"
#include "core/scenes/SceneLoader.h"

namespace movra::content {

void CourseEventsTracker::Initialize()
{
    if (const core::CoursePtr course = _sceneLoader.LastLoadedCourse())
        _analyticsProvider.TrackUserEvent(_sceneLoader.CurrentlyOpenModeScene().toLower() + "_loaded",
                                          {{"CourseId", course->id}});
}

} // namespace movra::content
