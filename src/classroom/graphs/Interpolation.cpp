/*
 * Fits a natural cubic spline through the points and reads it at new places. Slopes solves for the
 * slope at each point, FitMatrix turns neighbouring slopes into two coefficients per segment, and
 * Interpolate evaluates the segment that holds a target.
 */
#include "classroom/graphs/Interpolation.h"

#include "platform/runtime/Error.h"

namespace movra::classroom::Interpolation {

namespace {

/// The spline's slope at each point, from its tridiagonal system by the Thomas algorithm.
Values Slopes(const Values& x, const Values& y)
{
    const size_t n = x.size();
    Values upper(n);
    Values slopes(n);
    // Forward sweep: each row eliminates the slope before it, and the end rows lack the term on
    // their open side. The points (0, 0) and (1, 1) leave 1.5 and 1, with 0.5 in upper[0].
    for (size_t i = 0; i < n; ++i) {
        const bool first = i == 0;
        const bool last = i == n - 1;
        const double a = first ? 0 : 1 / (x[i] - x[i - 1]);
        const double c = last ? 0 : 1 / (x[i + 1] - x[i]);
        const double r = 3 * ((first ? 0 : (y[i] - y[i - 1]) * a * a) + (last ? 0 : (y[i + 1] - y[i]) * c * c));
        const double m = 2 * (a + c) - (first ? 0 : upper[i - 1] * a);
        upper[i] = c / m;
        slopes[i] = (r - (first ? 0 : slopes[i - 1] * a)) / m;
    }
    // Back substitution from the last but one point down to index 0. In the same example, 1.5 -
    // 0.5 * 1 makes the first slope 1.
    for (size_t i = n - 1; i-- > 0;)
        slopes[i] -= upper[i] * slopes[i + 1];
    return slopes;
}

void RequireSpline(const Values& xs, const Values& ys)
{
    if (xs.size() != ys.size())
        throw Error("xs and ys must have same length");
    if (xs.size() < 2)
        throw Error("A spline needs two points");
}

} // namespace

std::pair<Values, Values> Interpolate1D(const Values& xs, const Values& ys, int count)
{
    RequireSpline(xs, ys);
    Values distances;
    for (const double x : xs)
        distances.push_back(x - xs.front());
    Values targets;
    // The first target is set directly, as a count of 1 would otherwise divide by zero. Over a
    // distance of 20, five points lie at 0, 5, 10, 15 and 20.
    for (int i = 0; i < count; ++i)
        targets.push_back(i == 0 ? 0 : distances.back() / (count - 1) * i);
    return {Interpolate(distances, xs, targets), Interpolate(distances, ys, targets)};
}

Values Interpolate(const Values& xOrig, const Values& yOrig, const Values& xInterp)
{
    const auto [a, b] = FitMatrix(xOrig, yOrig);
    Values result;
    for (const double x : xInterp) {
        size_t j = 0;
        // Stops at the last segment, so a target beyond the end extends it. With x at 0, 10 and
        // 20, the target 15 gives j = 1 and s = 0.5.
        while (j + 2 < xOrig.size() && x > xOrig[j + 1])
            ++j;
        const double s = (x - xOrig[j]) / (xOrig[j + 1] - xOrig[j]);
        // The cubic term is zero at s = 0 and s = 1, so the curve meets the given points.
        result.push_back((1 - s) * yOrig[j] + s * yOrig[j + 1] + s * (1 - s) * ((1 - s) * a[j] + s * b[j]));
    }
    return result;
}

std::pair<Values, Values> FitMatrix(const Values& x, const Values& y)
{
    RequireSpline(x, y);
    const Values slopes = Slopes(x, y);
    Values a;
    Values b;
    for (size_t i = 1; i < x.size(); ++i) {
        const double dx = x[i] - x[i - 1];
        const double dy = y[i] - y[i - 1];
        a.push_back(slopes[i - 1] * dx - dy);
        b.push_back(-slopes[i] * dx + dy);
    }
    return {a, b};
}

} // namespace movra::classroom::Interpolation
