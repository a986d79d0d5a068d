#pragma once

#include <QMap>
#include <QString>

namespace movra::content {

using EventDetails = QMap<QString, QString>;

/// Reports what users do.
class IAnalyticsProvider
{
public:
    virtual ~IAnalyticsProvider() = default;

    /// The outcome is only logged. There is no queue: an event before the login is lost, and one in autonomous mode is
    /// dropped without a word.
    virtual void TrackUserEvent(const QString& eventName, const EventDetails& eventDetails = {}) = 0;
};

} // namespace movra::content
