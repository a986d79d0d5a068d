#pragma once

#include "content/records/CoursesList.h"

#include <QDateTime>

namespace movra::catalog {

using CourseList = std::vector<core::CoursePtr>;

/// A course with what searching and sorting compare, worked out once so that a keystroke only compares numbers.
struct IndexedCourse
{
    core::CoursePtr course;
    QString lowerCaseName;
    /// Places in alphabetical order; equal names share one.
    qint64 nameRank = 0;
    qint64 displayNameRank = 0;
    /// Seconds since the epoch; the lowest value for a course that was never opened.
    qint64 lastOpened = 0;
};

/// `lastOpenedDate` gives the stored text for a course id; one that is no date counts as never.
std::vector<IndexedCourse> IndexCourses(const content::CourseTable& courses,
                                        const std::function<QString(const QString&)>& lastOpenedDate);

} // namespace movra::catalog
