#pragma once

#include "platform/stage/Widget.h"
#include "ui/lists/RecordListModel.h"

namespace movra::exercises {

/// A small bar chart that counts its columns.
class ChartGraph : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChartGraphBase)
    Q_PROPERTY(movra::ui::RecordListModel* columns READ Columns CONSTANT)

public:
    /// A fraction from 0 to 1. An empty column is shown as a sliver.
    void AddColumn(double fillPercent) { _columns->Append({{"fill", fillPercent == 0 ? 0.01 : fillPercent}}); }
    void Clear() { _columns->SetRecords({}); }

    ui::RecordListModel* Columns() const { return _columns; }

private:
    ui::RecordListModel* _columns = new ui::RecordListModel(this);
};

} // namespace movra::exercises
