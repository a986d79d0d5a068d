#pragma once

#include "content/analytics/IAnalyticsProvider.h"

#include <QObject>

namespace movra::content {

class PlayFabClient;

/// Writes usage events as player events of the back end, under the brand's prefix.
class PlayfabAnalyticsProvider : public QObject, public IAnalyticsProvider
{
public:
    explicit PlayfabAnalyticsProvider(PlayFabClient& client);

    void TrackUserEvent(const QString& eventName, const EventDetails& eventDetails = {}) override;

private:
    PlayFabClient& _client;
    QString _eventNamePrefix;
};

} // namespace movra::content
