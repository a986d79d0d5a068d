/*
 * Builds the course part of a record; categories A and B become "A/B".
 */
#include "exercises/trials/TrialRecords.h"

#include "core/courses/CourseData.h"

namespace movra::exercises {

TrialInfo TrialInfo::Of(const core::CourseData& course)
{
    return {.Category = course.GetCategories().join('/'), .Model = course.GetName()};
}

} // namespace movra::exercises
