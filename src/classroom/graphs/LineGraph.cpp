/*
 * Draws a curve in three steps: the points are averaged into bins, resampled along a spline to
 * even distances, and resampled again into the points of the visible curve. The curve is kept in
 * item pixels with y up. It then becomes a list of rotated strips and an image of the gradient
 * beneath, both sized by the item as it is when Draw runs.
 */
#include "classroom/graphs/LineGraph.h"

#include "classroom/graphs/Interpolation.h"

#include <QLineF>

#include <numeric>

namespace movra::classroom {

namespace {

constexpr int MOST_SMOOTHING_POINTS = 30;
constexpr int CURVE_POINTS = 100;
constexpr double LINE_WIDTH = 5;

QColor Mix(const QColor& a, const QColor& b, float t)
{
    return QColor::fromRgbF(std::lerp(a.redF(), b.redF(), t), std::lerp(a.greenF(), b.greenF(), t),
                            std::lerp(a.blueF(), b.blueF(), t), std::lerp(a.alphaF(), b.alphaF(), t));
}

} // namespace

void LineGraph::Draw(const Points& points, int numberOfBins)
{
    Clear();
    // Up to 30 bins keep their number but move to even distances; 50 bins would be thinned to 30
    // points.
    const Points smoothed = Resample(Bins(points, numberOfBins), std::min(numberOfBins, MOST_SMOOTHING_POINTS));
    const Points curve = Resample(smoothed, CURVE_POINTS);
    for (size_t i = 1; i < curve.size(); ++i)
        CreateALine(curve[i - 1], curve[i]);
    GradientUnderCurve(curve);
}

void LineGraph::Clear()
{
    _segments->SetRecords({});
    _background = {};
    emit Changed();
}

LineGraph::Points LineGraph::Bins(const Points& points, int numberOfBins) const
{
    if (points.empty() || numberOfBins < 2)
        throw Error("A line graph needs a point and two bins");
    const double yMax = std::ranges::max(points, {}, &QPointF::y).y();
    const double unit = width() / numberOfBins;

    Points bins;
    for (int bin = 0; bin < numberOfBins; ++bin) {
        double sum = 0;
        int count = 0;
        for (const QPointF& point : points) {
            const double x = point.x() / 100 * width();
            // A bin reaches one pixel into the next, so a point on a border counts in both. At
            // width 500 with five bins, x = 40 lies at 200 and falls into bins 1 and 2.
            if (x >= unit * bin && x <= unit * (bin + 1) + 1) {
                sum += yMax > 0 ? point.y() / yMax * height() : 0;
                ++count;
            }
        }
        bins.emplace_back(unit * bin + unit / 2, count > 0 ? sum / count : 0);
    }
    // The outer bins move from their centres to the edges, so that the curve spans the whole
    // width.
    bins.front().setX(0);
    bins.back().setX(width());
    return bins;
}

LineGraph::Points LineGraph::SimpleMovingAverage(const Points& points, int sampling)
{
    if (sampling < 2)
        return points;
    const int size = static_cast<int>(points.size());
    Points averages;
    for (int i = 0; i < size; ++i) {
        // The window shrinks at the ends, and the sum is divided by the number of points it holds:
        // in a long list, sampling 4 averages two points at i = 0 and four in the middle.
        const int first = std::max(0, i - sampling / 2);
        const int end = std::min(size, i + sampling / 2);
        averages.push_back(std::accumulate(points.begin() + first, points.begin() + end, QPointF()) / (end - first));
    }
    return averages;
}

LineGraph::Points LineGraph::Resample(const Points& points, int count) const
{
    Interpolation::Values xs;
    Interpolation::Values ys;
    for (const QPointF& point : points) {
        xs.push_back(point.x());
        ys.push_back(point.y());
    }
    std::tie(xs, ys) = Interpolation::Interpolate1D(xs, ys, count);

    Points resampled;
    // A spline can swing past its points, so it is held inside the item, with room for the line at
    // the top. On an item lower than the line the outer max wins, where std::clamp would get
    // crossed bounds.
    for (size_t i = 0; i < xs.size(); ++i)
        resampled.emplace_back(std::clamp(xs[i], 0.0, width()), std::max(0.0, std::min(ys[i], height() - LINE_WIDTH)));
    return resampled;
}

void LineGraph::CreateALine(QPointF from, QPointF to)
{
    const QLineF line(from.x(), height() - from.y(), to.x(), height() - to.y());
    QRectF place(0, 0, line.length(), LINE_WIDTH);
    place.moveCenter(line.center());
    // QLineF's angle runs counter-clockwise and QML's rotation clockwise, hence the sign. The
    // strip is placed unrotated around the line's middle, so it has to turn about its centre.
    _segments->Append({{"place", place}, {"rotation", -line.angle()}});
}

void LineGraph::GradientUnderCurve(const Points& curve)
{
    _background = QImage(static_cast<int>(width()), static_cast<int>(height()), QImage::Format_ARGB32);
    _background.fill(Qt::transparent);
    for (size_t i = 1; i < curve.size(); ++i) {
        const QPointF from = curve[i - 1];
        const QPointF step = curve[i] - from;
        // The end column is left to the next segment, so no column is painted twice. A segment
        // within one column runs no step, which also keeps a step.x() of 0 out of the division.
        for (int column = static_cast<int>(from.x()); column < static_cast<int>(curve[i].x()); ++column) {
            const int top =
                std::min(static_cast<int>(from.y() + step.y() * (column - from.x()) / step.x()), _background.height());
            for (int row = 0; row < top; ++row)
                _background.setPixelColor(column, _background.height() - 1 - row,
                                          Mix(_gradColorA, _gradColorB, static_cast<float>(row / height())));
        }
    }
    emit Changed();
}

} // namespace movra::classroom
