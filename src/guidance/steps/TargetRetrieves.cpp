/*
 * Finds the control that a tutorial step points at, by name or by choosing a tile in the course
 * grid. The tile choosers take a row from the grid and hand it to `ChooseTile` with their own
 * preference. A named control that is missing gives null, while a missing grid throws.
 */
#include "guidance/steps/TargetRetrieves.h"

#include "catalog/grid/CourseCellView.h"
#include "catalog/grid/CoursesScrollerController.h"
#include "guidance/tutorials/FindControl.h"

namespace movra::guidance {

using catalog::CourseCellView;

namespace {

/// The first tile of the row that is preferred, or else its first.
CourseCellView& ChooseTile(const catalog::CoursesRowView& row, const std::function<bool(CourseCellView*)>& isPreferred)
{
    const std::vector<CourseCellView*>& tiles = row.RowCellViews();
    // The first tile stands for the row: without a course there, the row counts as empty.
    if (tiles.empty() || !tiles.front()->Course())
        throw Error("Course view not found");
    const auto preferred = std::ranges::find_if(tiles, isPreferred);
    // With tiles A, B and C of which only B is preferred, this gives B; with none preferred, A.
    return preferred == tiles.end() ? *tiles.front() : **preferred;
}

} // namespace

catalog::CoursesScrollerController& CourseGrid(const QObject& asker)
{
    return RequireControl<catalog::CoursesScrollerController>(asker, "courseGrid");
}

QQuickItem* StaticTargetRetrieve::GetTarget()
{
    QQuickItem* const target = FindControl(*this, _target);
    return target && target->isVisible() ? target : nullptr;
}

QQuickItem* GetGlobalButtonOfflineTarget::GetTarget()
{
    return FindControl(*this, "onlineModeToggle");
}

QQuickItem* GetCourseForPresentation::GetTarget()
{
    return &ChooseTile(CourseGrid(*this).GetCellRectForPresentation(), &CourseCellView::HasStructure);
}

QQuickItem* GetNotDownloadedCourseView::GetTarget()
{
    // The row is random, so without the cache each call could point elsewhere. The `QPointer`
    // turns null when the tile is destroyed, and a new one is then chosen.
    if (_cachedTarget)
        return _cachedTarget;
    CourseCellView& tile = ChooseTile(CourseGrid(*this).GetRandomCellRect(), [](const CourseCellView* candidate) {
        return candidate->GetDownloadState() == CourseCellView::Idle;
    });
    tile.ActivateHoverOnDownloadButton();
    return _cachedTarget = &tile;
}

} // namespace movra::guidance
