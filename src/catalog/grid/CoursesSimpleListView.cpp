/*
 * Rebuilds the whole list at each Init: the former tiles are destroyed, then each course gets a
 * new tile under the content root, numbered from 0 in list order.
 */
#include "catalog/grid/CoursesSimpleListView.h"

#include "catalog/grid/CourseCellView.h"
#include "platform/runtime/Ownership.h"

namespace movra::catalog {

void CoursesSimpleListView::Init(const CourseList& courses)
{
    // The exchange empties the member at once, so its size can serve as the next index below.
    // QPointer turns null if a tile was deleted elsewhere in the meantime.
    for (const QPointer<QQuickItem>& view : std::exchange(_currentViews, {}))
        Destroy(view);
    for (const core::CoursePtr& course : courses) {
        auto* view = qobject_cast<CourseCellView*>(Instantiate(*_tile, _contentRoot));
        view->SetData(course, int(_currentViews.size()));
        _currentViews.emplace_back(view);
    }
}

} // namespace movra::catalog
