#pragma once

#include "content/records/CoursesList.h"
#include "platform/runtime/Task.h"

namespace movra::content {

/// The course list of the selected language.
class ICourseListProvider
{
public:
    virtual ~ICourseListProvider() = default;

    /// The listed courses in the document's order; empty when the list cannot be had.
    virtual Task<CourseTable> GetCourses() = 0;
    /// From the list that GetCourses last gave. Fails for an id that is not in it.
    virtual Task<core::CoursePtr> GetCourseById(QString id) = 0;
    /// Loads the document anew, for the next GetCourses.
    virtual Task<> UpdateCourses() = 0;

    virtual bool DoesCourseListExistsLocally(const QString& languageCode) = 0;
    virtual void ClearLocalCachedCoursesList() = 0;
};

} // namespace movra::content
