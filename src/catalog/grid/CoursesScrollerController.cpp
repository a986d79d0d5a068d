/*
 * Spreads the published course list over recycled rows of tiles. UpdateList stores the list, sets
 * the number of rows and emits ListChanged, upon which each row fetches its share through
 * CourseAt. Rows keep a number rather than courses, so a recycled row needs no more than a new
 * number to show the right ones. The getters for tutorials search the rows that are in view at the
 * moment of the call.
 */
#include "catalog/grid/CoursesScrollerController.h"

#include "catalog/menu/CourseSelectionController.h"
#include "core/brand/CourseListConfig.h"
#include "ui/util/Random.h"

namespace movra::catalog {

using core::CourseListConfig;

namespace {

Error RowNotFound()
{
    return Error("Course button not found!");
}

} // namespace

void CoursesScrollerController::Start()
{
    // Connected first and asked afterwards, because the list may have been published before this
    // object started; that list would otherwise not appear until the next update.
    connect(_controller, &CourseSelectionController::CoursesUpdated, this, &CoursesScrollerController::UpdateList);
    if (_controller->IsCoursesInitialized())
        UpdateList(_controller->ShownCourses());
}

void CoursesScrollerController::UpdateList(const CourseList& courses)
{
    // Stored before the model changes, since rows made for the new records read it through
    // CourseAt.
    _data = courses;
    // Rounds up, so a partly filled row counts: 10 courses at 4 per row give (10 + 3) / 4 = 3
    // rows, and no courses give 0. The records are empty maps; just their number matters here.
    _rows.SetRecords(QList<QVariantMap>((std::ssize(_data) + CellsPerRow() - 1) / CellsPerRow()));
    if (!_scroller->property("atYBeginning").toBool())
        QMetaObject::invokeMethod(_scroller, "positionViewAtBeginning");
    // A row whose number stays the same may get no SetRow call; this signal makes it read the new
    // list.
    emit ListChanged();
}

core::CoursePtr CoursesScrollerController::CourseAt(int position) const
{
    // Out-of-range positions are normal: with 10 courses at 4 per row the last row asks for 10 and
    // 11, and a row waiting at -1 asks for -4 to -1.
    return position >= 0 && position < std::ssize(_data) ? _data[position] : nullptr;
}

int CoursesScrollerController::CellsPerRow() const
{
    // The lower bound of 1 keeps a configured zero from becoming a division by zero in UpdateList.
    return _overrideNumOfCellsPerRow ? std::max(1, CourseListConfig::GetInstance().CoursesPerRow) : 1;
}

QSizeF CoursesScrollerController::CellSize() const
{
    return CourseListConfig::GetInstance().CourseViewSize;
}

QSizeF CoursesScrollerController::CellSpacing() const
{
    return {CourseListConfig::GetInstance().SpacingHorizontal, CourseListConfig::GetInstance().SpacingVerical};
}

std::vector<CoursesRowView*> CoursesScrollerController::RowsInView() const
{
    // The list view lays out its items lazily; this applies pending changes before the rows are
    // examined.
    QMetaObject::invokeMethod(_scroller, "forceLayout");
    std::vector<CoursesRowView*> rows;
    // The content item can hold children that are not rows, which the cast drops. Their order need
    // not be the order on screen, hence the sort below.
    for (QQuickItem* item : _scroller->property("contentItem").value<QQuickItem*>()->childItems()) {
        auto* row = qobject_cast<CoursesRowView*>(item);
        // Compared in this item's coordinates; a row that is partly visible counts as in view.
        if (row && row->Row() >= 0 && row->mapRectToItem(this, row->boundingRect()).intersects(boundingRect()))
            rows.push_back(row);
    }
    std::ranges::sort(rows, {}, &CoursesRowView::Row);
    return rows;
}

CoursesRowView&
CoursesScrollerController::FirstRowInView(const std::function<bool(const CoursesRowView*)>& matches) const
{
    // The rows are sorted by number, so the first match is the topmost one.
    const std::vector<CoursesRowView*> rows = RowsInView();
    const auto found = std::ranges::find_if(rows, matches);
    if (found == rows.end())
        throw RowNotFound();
    return **found;
}

CoursesRowView& CoursesScrollerController::GetFirstCourseButtonRect() const
{
    return FirstRowInView([](const CoursesRowView* row) { return row->Row() == 0; });
}

CoursesRowView& CoursesScrollerController::GetRandomCellRect() const
{
    std::vector<CoursesRowView*> rows = RowsInView();
    if (rows.empty())
        throw RowNotFound();
    // The last one is usually cut off.
    if (rows.size() > 1)
        rows.pop_back();
    return *ui::Extensions::GetRandom(rows);
}

CoursesRowView& CoursesScrollerController::GetCellRectForPresentation() const
{
    // Empty tiles at the end of a row report no structure, so they need no check.
    return FirstRowInView([](const CoursesRowView* row) {
        return std::ranges::any_of(row->RowCellViews(), &CourseCellView::HasStructure);
    });
}

void CoursesRowView::Awake()
{
    // The number of tiles is fixed here; SetData later counts the tiles that exist instead of
    // asking the controller again.
    for (int i = 0; i < _controller->CellsPerRow(); ++i) {
        QQuickItem* tile = Instantiate("catalog/grid/CourseTile.qml", _content);
        tile->setSize(_controller->CellSize());
        _cells.push_back(qobject_cast<CourseCellView*>(tile));
    }
    connect(_controller, &CoursesScrollerController::ListChanged, this, &CoursesRowView::SetData);
    // The row number may have been set while there were no tiles yet, so the share is handed out
    // once more.
    SetData();
}

void CoursesRowView::SetRow(int row)
{
    _row = row;
    SetData();
}

void CoursesRowView::SetData()
{
    const int count = int(_cells.size());
    // Row 2 with 4 tiles starts at 8 and covers 8 to 11. A row at -1 gets null for each tile,
    // which empties them.
    const int first = _row * count;
    setObjectName(QString("Cell %1 to %2").arg(first).arg(first + count - 1));
    for (int i = 0; i < count; ++i)
        _cells[i]->SetData(_controller->CourseAt(first + i), first + i);
}

} // namespace movra::catalog
