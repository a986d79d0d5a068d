#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace movra::ui {

/// Rows for a QML list. A delegate declares `required property var record` and reads the row's fields from it.
///
/// Replacing the rows updates the existing delegates in place, so filtering is cheap and the scroll position stays.
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ Count NOTIFY CountChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int Count() const { return int(_records.size()); }
    const QList<QVariantMap>& Records() const { return _records; }
    void SetRecords(const QList<QVariantMap>& records);
    void Append(const QVariantMap& record);
    void Remove(int row);
    void SetField(int row, const QString& field, const QVariant& value);

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void CountChanged();

private:
    bool HasRow(int row) const { return row >= 0 && row < Count(); }

    QList<QVariantMap> _records;
};

} // namespace movra::ui
