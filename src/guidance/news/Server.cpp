/*
 * Polls the remote configuration for the news feed and passes the items that fit this user and
 * device to the display. Tick starts a check when none is running, the time has come and the
 * connection is ready. The check parses the feed, and Show filters, translates, displays and
 * registers one item at a time. An Error from a single item ends in Show, so the items after it
 * still get their turn; one from the fetch or the parsing ends the check.
 */
#include "guidance/news/Server.h"

#include "catalog/menu/CatalogEvents.h"
#include "content/backend/Admin.h"
#include "core/config/AppData.h"
#include "core/log/Log.h"
#include "core/remote/IRemoteConfigProvider.h"
#include "guidance/news/Display.h"
#include "guidance/news/Serialization.h"
#include "guidance/news/Translation.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/system/IReachability.h"

#include <QCoreApplication>

namespace movra::guidance::news {

namespace {

constexpr auto FEED_KEY = "global_news";
constexpr Duration CHECK_DELAY = 10min;
constexpr Duration FIRST_CHECK_RETRY_DELAY = 30s;

double Now()
{
    return FrameLoop::Instance().Time(Clock::Real);
}

} // namespace

Server::Server(core::IRemoteConfigProvider& remoteConfigProvider, content::Admin& admin, IReachability& reachability,
               Display& display, Serialization& serialization)
    : _remoteConfigProvider(remoteConfigProvider),
      _admin(admin),
      _reachability(reachability),
      _display(display),
      _serialization(serialization)
{
    // Nothing sets the flag back, so one load opens the checks for the rest of this object's life.
    connect(&catalog::CatalogEvents::Instance(), &catalog::CatalogEvents::OnLoad, this, [this] { _isInit = true; });
}

bool Server::IsConnectedAndReady() const
{
    return _isInit && core::AppData::AutonomousMode.Value() == "0" && _reachability.IsReachable();
}

void Server::Tick()
{
    // The test for a running check comes first, so that the assignment does not replace a task
    // that is still waiting for its feed.
    if (!_check.IsRunning() && Now() >= _nextCheckTime && IsConnectedAndReady())
        _check = CheckForUpdate();
}

Task<> Server::CheckForUpdate()
{
    // Counted from the start of the check. One that starts at 100 s makes the next due at 700 s;
    // if it fails at 105 s and none has worked before, that becomes 135 s.
    _nextCheckTime = Now() + CHECK_DELAY.seconds;
    try {
        const QString feed = co_await _remoteConfigProvider.GetTitleData(FEED_KEY, true);
        if (!feed.isEmpty()) {
            for (Item& item : ParseFeed(feed))
                std::visit([this](auto& news) { Show(news); }, item);
        }
        // Cleared only after the loop, because ShouldShow reads it to let the startup-only items
        // through. An empty feed also counts as a check that worked.
        _firstCheck = false;
        _isFailureLogged = false;
    } catch (const Error& error) {
        // Tried again until it works, so one warning tells of the whole spell.
        if (!std::exchange(_isFailureLogged, true))
            core::Log::PrintWarning("The news check failed: " + error.Message() + "; it is tried again later");
        if (_firstCheck)
            _nextCheckTime = Now() + FIRST_CHECK_RETRY_DELAY.seconds;
    }
}

bool Server::ShouldShow(const INews& news) const
{
    // An item that was shown but not closed is held back only by the session's set, so it can
    // appear again after a restart.
    if (_currentSessionShowedNews.contains(news.Id) || _serialization.WasNewsClosed(news.Id))
        return false;
    if (!news.MinAppVersion)
        throw Error("It has no \"MinAppVersion\"");
    return IsVersionAtLeast(QCoreApplication::applicationVersion(), *news.MinAppVersion)
           && (_firstCheck || !news.ShowOnlyOnStartup) && (_admin.IsAdmin() || !news.AdminsOnly);
}

// Instantiated for each type of the variant, which selects the matching overload of
// Translation::Do.
template <class News> void Server::Show(News& news)
{
    try {
        if (!ShouldShow(news))
            return;
        Translation::Do(news);
        _display.Do(news);
        // Before the write, so that an item is not shown again at every check when the disk is full.
        _currentSessionShowedNews.insert(news.Id);
        _serialization.RegisterNews(news.Id);
    } catch (const Error& error) {
        // The item is skipped, and tried again at every check.
        if (std::exchange(_failedNews[news.Id], error.Message()) != error.Message())
            core::Log::PrintWarning(QString("News item %1 failed: %2").arg(news.Id).arg(error.Message()));
    }
}

} // namespace movra::guidance::news
