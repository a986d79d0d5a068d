#pragma once

#include <utility>
#include <vector>

/// Resampling along a natural cubic spline. The x values must rise, and there must be two at least.
namespace movra::classroom::Interpolation {

using Values = std::vector<double>;

/// `count` points of the spline at even distances, as their x and their y values.
std::pair<Values, Values> Interpolate1D(const Values& xs, const Values& ys, int count);

/// The spline's values at `xInterp`; beyond the ends, the outer segments go on.
Values Interpolate(const Values& xOrig, const Values& yOrig, const Values& xInterp);

/// The two coefficients of each segment.
std::pair<Values, Values> FitMatrix(const Values& x, const Values& y);

} // namespace movra::classroom::Interpolation
