#pragma once

#include "platform/stage/Widget.h"
#include "ui/lists/RecordListModel.h"

#include <QImage>

namespace movra::classroom {

/// A smoothed curve over a gradient, for x from 0 to 100. Its points have y up, from the lower left corner.
class LineGraph : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LineGraphBase)
    /// The fill at the bottom and at the top.
    Q_PROPERTY(QColor gradColorA MEMBER _gradColorA)
    Q_PROPERTY(QColor gradColorB MEMBER _gradColorB)
    Q_PROPERTY(QImage background MEMBER _background NOTIFY Changed)
    Q_PROPERTY(movra::ui::RecordListModel* segments MEMBER _segments CONSTANT)

public:
    using Points = std::vector<QPointF>;

    /// Needs one point and two bins at least.
    void Draw(const Points& points, int numberOfBins);
    void Clear();

    /// The points scaled to this item and averaged per bin; the first and the last bin lie on its edges.
    Points Bins(const Points& points, int numberOfBins) const;
    static Points SimpleMovingAverage(const Points& points, int sampling);

private:
    Points Resample(const Points& points, int count) const;
    void CreateALine(QPointF from, QPointF to);
    void GradientUnderCurve(const Points& curve);

    QColor _gradColorA;
    QColor _gradColorB;
    QImage _background;
    ui::RecordListModel* _segments = new ui::RecordListModel(this);
};

} // namespace movra::classroom
