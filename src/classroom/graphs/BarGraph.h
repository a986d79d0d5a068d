#pragma once

#include "platform/stage/Widget.h"

namespace movra::classroom {

/// One labelled column, which stands on a strip kept for its label.
class Bar : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BarBase)
    Q_PROPERTY(double defaultBottomOffset MEMBER _defaultBottomOffset NOTIFY Changed)
    /// The height of an empty column.
    Q_PROPERTY(double defaultTopOffset MEMBER _defaultTopOffset NOTIFY Changed)
    Q_PROPERTY(QString label MEMBER _label NOTIFY Changed)
    /// How far the column's upper edge is below this item's.
    Q_PROPERTY(double drop READ Drop NOTIFY Changed)

public:
    void SetValue(const QString& text, double fraction);
    double Drop() const { return (1 - _fraction) * (height() - _defaultBottomOffset - _defaultTopOffset); }

protected:
    void Awake() override { connect(this, &QQuickItem::heightChanged, this, &Bar::Changed); }

private:
    double _defaultBottomOffset = 20;
    double _defaultTopOffset = 10;
    QString _label;
    double _fraction = 0;
};

/// A row of labelled columns.
class BarGraph : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* columnParent MEMBER _columnParent)

public:
    /// Replaces the columns by one for each label and value.
    void Draw(const std::vector<std::pair<QString, double>>& values, double maximumValue);
    void AddColumn(const QString& label, double fraction);
    void Clear();

    const std::vector<Bar*>& Bars() const { return _bars; }

private:
    QQuickItem* _columnParent = nullptr;
    std::vector<Bar*> _bars;
};

} // namespace movra::classroom
