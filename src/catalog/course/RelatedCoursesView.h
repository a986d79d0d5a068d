#pragma once

#include "catalog/grid/CoursesSimpleListView.h"
#include "scene/panels/RelatedCoursesInModes.h"

namespace movra::content {
class IContentLibraryProvider;
class ICourseListProvider;
} // namespace movra::content

namespace movra::catalog {

/// Up to ten other courses from the folders that hold a course in the related-courses library. It hides itself when
/// there are none. Its look is `RelatedCoursesStrip`.
class RelatedCoursesView : public Widget, public scene::IRelatedCoursesView
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    Q_PROPERTY(movra::catalog::CoursesSimpleListView* listView MEMBER _listView)

public:
    static constexpr std::size_t MAX_COURSES = 10;

    void Inject(content::ICourseListProvider& courseListProvider, content::IContentLibraryProvider& libraryProvider);

    Task<> Init(core::CoursePtr course) override;
    bool IsListEmpty() const override { return _isListEmpty; }

private:
    Task<CourseList> GetRelatedCourses(QString courseId);

    content::ICourseListProvider* _courseListProvider = nullptr;
    content::IContentLibraryProvider* _libraryProvider = nullptr;
    CoursesSimpleListView* _listView = nullptr;
    bool _isListEmpty = false;
};

} // namespace movra::catalog
