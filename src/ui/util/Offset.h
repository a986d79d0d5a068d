#pragma once

#include <QQuickItem>

namespace movra::ui {

/// Shifts an item from the place where its anchors or layout put it, without disturbing them.
class Offset : public QQuickTransform
{
    Q_OBJECT

public:
    /// The item's one offset, made on first use.
    static Offset& Of(QQuickItem& item);

    /// In the units of the item's parent, y down.
    const QPointF& Get() const { return _shift; }
    void Set(const QPointF& shift);

    void applyTo(QMatrix4x4* matrix) const override;

private:
    using QQuickTransform::QQuickTransform;

    QPointF _shift;
};

} // namespace movra::ui
