#pragma once

#include "core/courses/CourseData.h"

#include <QHash>
#include <QList>

#include <optional>

namespace movra::content {

/// Courses by id, in the order in which they were added. Cheap to copy.
class CourseTable
{
public:
    /// False when the id is taken.
    bool Add(const core::CoursePtr& course);

    /// Null for an unknown id.
    core::CoursePtr Find(const QString& id) const { return _byId.value(id); }
    bool Contains(const QString& id) const { return _byId.contains(id); }

    auto begin() const { return _courses.begin(); }
    auto end() const { return _courses.end(); }
    qsizetype size() const { return _courses.size(); }
    bool empty() const { return _courses.empty(); }

private:
    QList<core::CoursePtr> _courses;
    QHash<QString, core::CoursePtr> _byId;
};

/// The course-list document.
struct CoursesList
{
    std::vector<core::CoursePtr> courses;
    /// The listed courses: the published ones, or all of them in developer mode.
    std::optional<CourseTable> courseById;

    /// Builds `courseById`, once. A course whose id is taken, or would leave its folder, is logged and left out.
    void CreateDictionaries();
};

void from_json(const Json& json, CoursesList& list);

} // namespace movra::content
