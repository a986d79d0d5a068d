#pragma once

#include <QString>

// The forms in which the classroom screens write a number of seconds. Negative values are written as 0.
namespace movra::classroom {

/// A time that the other end claims, cut to whole seconds that are never negative and fit an int.
int WholeSeconds(float seconds);

/// "01:15", and "01:02:05" from one hour on.
QString DurationText(qint64 seconds);

/// "01:15"; the minutes go on counting past the hour.
QString StopwatchText(qint64 seconds);

/// "1:15"; the minutes go on counting past the hour.
QString ShortStopwatchText(qint64 seconds);

} // namespace movra::classroom
