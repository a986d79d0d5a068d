#pragma once

#include "catalog/grid/CourseCellView.h"
#include "catalog/menu/CourseIndex.h"
#include "ui/lists/RecordListModel.h"

namespace movra::catalog {

class CoursesRowView;
class CourseSelectionController;

/// The catalogue's grid. Only the rows in view exist, and they are recycled. Its look is `CourseGrid`.
class CoursesScrollerController : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    MOVRA_INJECT(Widget)
    /// The list view that makes a `CoursesRowView` for each of `rows`.
    Q_PROPERTY(QQuickItem* scroller MEMBER _scroller)
    /// Without it a row holds one tile.
    Q_PROPERTY(bool overrideNumOfCellsPerRow MEMBER _overrideNumOfCellsPerRow NOTIFY Changed)
    Q_PROPERTY(movra::ui::RecordListModel* rows READ Rows CONSTANT)
    Q_PROPERTY(int cellsPerRow READ CellsPerRow NOTIFY Changed)
    Q_PROPERTY(QSizeF cellSize READ CellSize CONSTANT)
    Q_PROPERTY(QSizeF cellSpacing READ CellSpacing CONSTANT)

public:
    void Inject(CourseSelectionController& controller) { _controller = &controller; }

    /// Shows the list from its top.
    void UpdateList(const CourseList& courses);

    /// Null past the end of the list.
    core::CoursePtr CourseAt(int position) const;
    ui::RecordListModel* Rows() { return &_rows; }
    int CellsPerRow() const;
    QSizeF CellSize() const;
    QSizeF CellSpacing() const;

    /// Rows for a tutorial to point at: the first, any but the last in view, and the first in view with a course that
    /// can have slides. They throw when there is none.
    CoursesRowView& GetFirstCourseButtonRect() const;
    CoursesRowView& GetRandomCellRect() const;
    CoursesRowView& GetCellRectForPresentation() const;

signals:
    void ListChanged();

private:
    void Start() override;
    std::vector<CoursesRowView*> RowsInView() const;
    CoursesRowView& FirstRowInView(const std::function<bool(const CoursesRowView*)>& matches) const;

    CourseSelectionController* _controller = nullptr;
    QQuickItem* _scroller = nullptr;
    bool _overrideNumOfCellsPerRow = true;
    CourseList _data;
    ui::RecordListModel _rows{this};
};

/// One row of the grid, which hands its share of the list to the tiles inside it.
class CoursesRowView : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::catalog::CoursesScrollerController* controller MEMBER _controller)
    /// Negative while the row waits to be recycled.
    Q_PROPERTY(int row READ Row WRITE SetRow)
    /// The parent of the tiles.
    Q_PROPERTY(QQuickItem* content MEMBER _content)

public:
    int Row() const { return _row; }
    void SetRow(int row);

    /// The tiles in order, empty ones included.
    const std::vector<CourseCellView*>& RowCellViews() const { return _cells; }

private:
    void Awake() override;
    void SetData();

    CoursesScrollerController* _controller = nullptr;
    QQuickItem* _content = nullptr;
    std::vector<CourseCellView*> _cells;
    int _row = -1;
};

} // namespace movra::catalog
