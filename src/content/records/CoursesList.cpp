/*
 * Turns the course-list document into shared, constant records and a table that finds them by id.
 * Parsing fills only the list, so `CreateDictionaries` has to run before `courseById` is used.
 */
#include "content/records/CoursesList.h"

#include "core/config/AppData.h"
#include "core/log/Log.h"
#include "platform/system/Files.h"

namespace movra::content {

using core::Log;

bool CourseTable::Add(const core::CoursePtr& course)
{
    // The first course with an id wins, which keeps the list and the hash in step.
    if (Contains(course->id))
        return false;
    _byId.insert(course->id, course);
    _courses.append(course);
    return true;
}

void CoursesList::CreateDictionaries()
{
    if (courseById)
        return;
    courseById.emplace();
    for (const core::CoursePtr& course : courses) {
        // Developer mode lifts only the status condition; an empty id is skipped in both modes,
        // without a log entry.
        if (course->id.isEmpty() || (course->status != 1 && !core::AppData::IsDevMode))
            continue;
        if (!IsSafePathPart(course->id))
            Log::PrintWarning("Course " + course->id + " is left out: its id cannot name a folder");
        else if (!courseById->Add(course))
            Log::PrintWarning("Course " + course->id + " is listed twice: \"" + course->name + "\" is left out");
    }
}

void from_json(const Json& json, CoursesList& list)
{
    std::vector<core::CourseData> courses;
    ReadField(json, "Courses", courses);
    for (core::CourseData& course : courses)
        list.courses.push_back(std::make_shared<const core::CourseData>(std::move(course)));
}

} // namespace movra::content
