#pragma once

#include <QString>

#include <functional>

// A benchmark is written like a test, `TEST(RayBench, NearestHit)`, with the tests' fixtures, and reports figures.

namespace movra::bench {

/// Prints the line "name value unit".
void Report(const QString& name, double value, const QString& unit);

/// The milliseconds that one call of `action` takes: the median of `runs` calls.
double Milliseconds(const std::function<void()>& action, int runs = 1);

/// The same in processor time of the calling thread: its own work, without the time that the renderer's threads take
/// the processor from it.
double ThreadMilliseconds(const std::function<void()>& action, int runs = 1);

/// The process's resident memory now, and at its highest.
double ResidentMiB();
double PeakResidentMiB();

/// What a general model viewer needs to start, draw the engine model once and end.
struct ViewerFigures
{
    double milliseconds = 0;
    double peakMiB = 0;
};
ViewerFigures RunViewerOnEngine();

} // namespace movra::bench
