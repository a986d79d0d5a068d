#pragma once

#include "guidance/news/News.h"
#include "platform/runtime/Task.h"

#include <QObject>
#include <QSet>

namespace movra {
class IReachability;
}

namespace movra::core {
class IRemoteConfigProvider;
}

namespace movra::content {
class Admin;
}

namespace movra::guidance::news {

class Display;
class Serialization;

/// Fetches the news feed, from the catalogue's first load on and while online, and shows what is new to this device.
class Server : public QObject
{
public:
    Server(core::IRemoteConfigProvider& remoteConfigProvider, content::Admin& admin, IReachability& reachability,
           Display& display, Serialization& serialization);

    void Tick();
    bool IsConnectedAndReady() const;
    /// A failure is logged.
    Task<> CheckForUpdate();

private:
    bool ShouldShow(const INews& news) const;
    template <class News> void Show(News& news);

    core::IRemoteConfigProvider& _remoteConfigProvider;
    content::Admin& _admin;
    IReachability& _reachability;
    Display& _display;
    Serialization& _serialization;
    bool _isInit = false;
    /// No check has succeeded yet.
    bool _firstCheck = true;
    /// Seconds on the real clock.
    double _nextCheckTime = 0;
    QSet<int> _currentSessionShowedNews;
    /// Since the last check that worked.
    bool _isFailureLogged = false;
    /// The failure logged last for each item that failed.
    QHash<int, QString> _failedNews;
    Task<> _check;
};

} // namespace movra::guidance::news
