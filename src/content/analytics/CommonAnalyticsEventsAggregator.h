#pragma once

#include <QObject>

namespace movra::core {
class SceneLoader;
}

namespace movra::content {

class IAnalyticsProvider;

/// Reports the start and the end of every scene load for as long as it lives.
class CommonAnalyticsEventsAggregator : public QObject
{
public:
    CommonAnalyticsEventsAggregator(IAnalyticsProvider& analyticsProvider, core::SceneLoader& sceneLoader);
};

} // namespace movra::content
