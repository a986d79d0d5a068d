/*
 * Picks the courses that share a folder with a given one and hands them to the list view. `Init`
 * awaits the whole selection before it touches the widget, so visibility and list contents come
 * from the same result. The selection joins three sources: the folder trees, the set of available
 * courses and the course table.
 */
#include "catalog/course/RelatedCoursesView.h"

#include "content/books/ICourseListProvider.h"
#include "content/libraries/IContentLibraryProvider.h"

namespace movra::catalog {

using content::GroupPtr;
using content::Groups;

namespace {

Groups FoldersHolding(const Groups& trees, const QString& courseId)
{
    const auto isTheCourse = [&](const GroupPtr& node) { return node->IsUnit() && node->Id == courseId; };
    Groups folders;
    for (const GroupPtr& top : trees) {
        for (const GroupPtr& node : content::GroupExtensions::GetDescendants(*top)) {
            if (std::ranges::any_of(node->Children, isTheCourse))
                folders.push_back(node);
        }
    }
    return folders;
}

} // namespace

void RelatedCoursesView::Inject(content::ICourseListProvider& courseListProvider,
                                content::IContentLibraryProvider& libraryProvider)
{
    _courseListProvider = &courseListProvider;
    _libraryProvider = &libraryProvider;
}

Task<> RelatedCoursesView::Init(core::CoursePtr course)
{
    const CourseList related = co_await GetRelatedCourses(course->id);
    _isListEmpty |= related.empty();
    setVisible(!related.empty());
    _listView->Init(related);
}

Task<CourseList> RelatedCoursesView::GetRelatedCourses(QString courseId)
{
    const Groups trees = co_await _libraryProvider->GetRelatedCoursesLib();
    const QSet<QString> available = co_await _libraryProvider->GetAllAvailableCoursesSet();
    // The union of the folders' ids is a set, so a course that shares two folders with this one is
    // still listed once.
    const QSet<QString> neighbours = content::Group::GetAllCourseIds(FoldersHolding(trees, courseId));
    const content::CourseTable courses = co_await _courseListProvider->GetCourses();

    CourseList related;
    std::ranges::copy_if(courses, std::back_inserter(related), [&](const core::CoursePtr& course) {
        // The folders hold the course itself too, so it has to be left out by id.
        return course->id != courseId && neighbours.contains(course->id) && available.contains(course->id);
    });
    // Trims from the front, keeping the last matches in table order: 14 matches lose the first 4,
    // while 6 lose 6 - 6 = 0.
    related.erase(related.begin(), related.end() - std::min(related.size(), MAX_COURSES));
    co_return related;
}

} // namespace movra::catalog
