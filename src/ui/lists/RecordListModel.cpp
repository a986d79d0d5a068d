/*
 * Holds the records and wraps each insertion or removal of rows in the begin and end calls that
 * views need to stay in step, then signals the new count.
 */
#include "ui/lists/RecordListModel.h"

namespace movra::ui {

// The difference in length is taken from or added to the end, and the rows that both lists share
// are reported as changed: going from 5 records to 3 removes rows 3 and 4 and updates rows 0 to 2.
void RecordListModel::SetRecords(const QList<QVariantMap>& records)
{
    const int before = Count();
    const int after = int(records.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        _records = records;
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        _records = records;
        endInsertRows();
    } else {
        _records = records;
    }
    // When either list is empty there is no shared row to report.
    if (const int kept = std::min(before, after); kept > 0)
        emit dataChanged(index(0), index(kept - 1));
    if (after != before)
        emit CountChanged();
}

void RecordListModel::Append(const QVariantMap& record)
{
    beginInsertRows({}, Count(), Count());
    _records.append(record);
    endInsertRows();
    emit CountChanged();
}

void RecordListModel::Remove(int row)
{
    if (!HasRow(row))
        return;
    beginRemoveRows({}, row, row);
    _records.removeAt(row);
    endRemoveRows();
    emit CountChanged();
}

void RecordListModel::SetField(int row, const QString& field, const QVariant& value)
{
    // Setting an equal value emits nothing, which spares the delegates an update.
    if (!HasRow(row) || _records[row].value(field) == value)
        return;
    _records[row][field] = value;
    emit dataChanged(index(row), index(row));
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so rows have no children.
    return parent.isValid() ? 0 : Count();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    return role == Qt::UserRole && HasRow(index.row()) ? QVariant(_records[index.row()]) : QVariant();
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    return {{Qt::UserRole, "record"}};
}

} // namespace movra::ui
