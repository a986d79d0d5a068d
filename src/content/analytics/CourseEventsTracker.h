#pragma once

namespace movra::core {
class SceneLoader;
}

namespace movra::content {

class IAnalyticsProvider;

/// Reports that the mode scene whose service it is has started, and with which course.
class CourseEventsTracker
{
public:
    CourseEventsTracker(IAnalyticsProvider& analyticsProvider, core::SceneLoader& sceneLoader)
        : _analyticsProvider(analyticsProvider), _sceneLoader(sceneLoader)
    {}

    void Initialize();

private:
    IAnalyticsProvider& _analyticsProvider;
    core::SceneLoader& _sceneLoader;
};

} // namespace movra::content
