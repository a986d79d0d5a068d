/*
 * Turns every tracked event into one string of its name and its details, in key order of the map,
 * for tests to compare.
 */
#pragma once

#include "content/analytics/IAnalyticsProvider.h"

#include <QStringList>

namespace movra::test {

struct FakeAnalytics : content::IAnalyticsProvider
{
    void TrackUserEvent(const QString& eventName, const content::EventDetails& eventDetails) override
    {
        // The name is appended first because the loop extends the last entry.
        events.append(eventName);
        for (const QString& key : eventDetails.keys())
            events.last() += ' ' + key + '=' + eventDetails[key];
    }

    /// "name Key=value Key=value"
    QStringList events;
};

} // namespace movra::test
