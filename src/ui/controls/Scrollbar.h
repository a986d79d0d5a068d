#pragma once

#include "ui/controls/Selectable.h"

#include <QPointer>

namespace movra::ui {

/// Shows and sets how far a flickable is scrolled: `value` is 0 at its top or left and 1 at its end.
class Scrollbar : public Selectable
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollbarBase)
    Q_PROPERTY(QQuickItem* flickable READ Flickable WRITE SetFlickable NOTIFY Changed)
    Q_PROPERTY(bool vertical MEMBER _vertical NOTIFY OrientationChanged)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY ValueChanged)
    Q_PROPERTY(double size READ Size NOTIFY SizeChanged)
    Q_PROPERTY(double handleStart READ HandleStart NOTIFY Changed)
    Q_PROPERTY(double handleLength READ HandleLength NOTIFY Changed)

public:
    explicit Scrollbar(QQuickItem* parent = nullptr);

    QQuickItem* Flickable() const { return _flickable; }
    void SetFlickable(QQuickItem* flickable);
    double Value() const { return _value; }
    void SetValue(double value);
    /// The visible fraction of the content; 1 when there is nothing to scroll.
    double Size() const { return _size; }
    double HandleStart() const { return _value * (Length() - HandleLength()); }
    double HandleLength() const;

signals:
    void ValueChanged(double value);
    void SizeChanged();
    void OrientationChanged();

protected:
    void PointerPressed(const QPointF& point) override;
    void PointerMoved(const QPointF& point) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private slots:
    void FollowFlickable();

private:
    double Length() const { return _vertical ? height() : width(); }
    double Along(const QPointF& point) const { return _vertical ? point.y() : point.x(); }

    QPointer<QQuickItem> _flickable;
    bool _vertical = true;
    double _value = 0;
    double _size = 1;
    double _grip = 0;
};

} // namespace movra::ui
