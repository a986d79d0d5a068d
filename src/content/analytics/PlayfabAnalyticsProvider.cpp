/*
 * Sends a tracked event as a back-end request and lets the caller go on without waiting for the
 * answer. Failures are logged in two places: TrackUserEvent takes those thrown before there is a
 * task, and LogOutcome takes the back end's refusals once the answer is in.
 */
#include "content/analytics/PlayfabAnalyticsProvider.h"

#include "content/backend/PlayFabClient.h"
#include "content/records/TextMap.h"
#include "core/brand/AppConfig.h"
#include "core/config/AppData.h"
#include "core/log/Log.h"

namespace movra::content {

using core::Log;

namespace {

Task<> LogOutcome(Task<Json> request)
{
    try {
        co_await request;
    } catch (const PlayFabError& error) {
        Log::Print(error.HttpStatus + ' ' + error.Message());
    }
}

} // namespace

PlayfabAnalyticsProvider::PlayfabAnalyticsProvider(PlayFabClient& client)
    : _client(client), _eventNamePrefix(core::AppConfig::GetInstance().AnalyticsEventNamePrefix)
{}

void PlayfabAnalyticsProvider::TrackUserEvent(const QString& eventName, const EventDetails& eventDetails)
{
    // Working offline makes no remote request, and an event dropped for it is no failure.
    if (core::AppData::IsInAutonomousMode())
        return;
    const Json fields = {{"EventName", _eventNamePrefix + eventName}, {"Body", WriteTextMap(eventDetails)}};
    try {
        // Call throws at once when nobody is logged in, so it has to stand inside this try; a
        // later refusal ends in LogOutcome instead.
        Spawn(this, LogOutcome(_client.Call("WritePlayerEvent", fields)));
    } catch (const Error& error) {
        Log::Print(eventName + "Analytics event write failed!");
        Log::Print(error.Message());
    }
}

} // namespace movra::content
