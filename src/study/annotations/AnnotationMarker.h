#pragma once

#include "platform/stage/Widget.h"
#include "ui/controls/Button.h"

namespace movra::study {

struct AnnotationEntity;

/// What is seen of one annotation: point, leader line and label. Positions are in the overlay's units.
class AnnotationMarker : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AnnotationMarkerBase)
    Q_PROPERTY(QQuickItem* label MEMBER _label)
    Q_PROPERTY(movra::ui::Button* link MEMBER _link)
    Q_PROPERTY(QString caption MEMBER _caption NOTIFY Changed)
    Q_PROPERTY(bool hasLink MEMBER _hasLink NOTIFY Changed)
    Q_PROPERTY(QPointF point MEMBER _point NOTIFY Moved)
    Q_PROPERTY(QPointF labelPosition MEMBER _labelPosition NOTIFY Moved)
    Q_PROPERTY(double lineLength READ LineLength NOTIFY Moved)
    Q_PROPERTY(double lineAngle READ LineAngle NOTIFY Moved)
    Q_PROPERTY(double lineWidth MEMBER _lineWidth NOTIFY Moved)

public:
    using Widget::Widget;

    ui::Button* Link() const { return _link; }
    QSizeF LabelSize() const { return _label->size(); }

    /// Shows or hides the annotation at once, where the layout has put it.
    void Show(const AnnotationEntity& entity);

signals:
    void Moved();

private:
    double LineLength() const { return QLineF(_point, _labelEnd).length(); }
    double LineAngle() const { return -QLineF(_point, _labelEnd).angle(); }

    QQuickItem* _label = nullptr;
    ui::Button* _link = nullptr;
    QString _caption;
    bool _hasLink = false;
    QPointF _point;
    QPointF _labelEnd;
    QPointF _labelPosition;
    double _lineWidth = 1;
};

} // namespace movra::study
