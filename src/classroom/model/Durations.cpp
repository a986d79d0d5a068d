/*
 * Layers the text forms: the hour form prefixes the padded one, which pads the short one, where
 * negatives become 0.
 */
#include "classroom/model/Durations.h"

#include <algorithm>
#include <climits>

namespace movra::classroom {

int WholeSeconds(float seconds)
{
    // NaN fails the comparison and gives 0. The minimum is taken in double, which holds INT_MAX
    // exactly, so the cast stays in range.
    return seconds > 0 ? static_cast<int>(std::min<double>(seconds, INT_MAX)) : 0;
}

QString DurationText(qint64 seconds)
{
    if (seconds < 3600)
        return StopwatchText(seconds);
    return QString::asprintf("%02lld:", seconds / 3600) + StopwatchText(seconds % 3600);
}

QString StopwatchText(qint64 seconds)
{
    // 75 gives "1:15", padded to "01:15"; 6000 gives "100:00", which is longer than 5 and is not
    // cut.
    return ShortStopwatchText(seconds).rightJustified(5, '0');
}

QString ShortStopwatchText(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    return QString::asprintf("%lld:%02lld", seconds / 60, seconds % 60);
}

} // namespace movra::classroom
