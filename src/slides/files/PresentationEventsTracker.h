#pragma once

#include <QObject>

namespace movra::content {
class IAnalyticsProvider;
}

namespace movra::slides {

class SlidesLoader;

/// Reports that a presentation was created or saved.
class PresentationEventsTracker : public QObject
{
public:
    PresentationEventsTracker(content::IAnalyticsProvider& analyticsProvider, SlidesLoader& slidesLoader);

private:
    void TrackCreated();
    void TrackSaved();

    content::IAnalyticsProvider& _analyticsProvider;
    SlidesLoader& _slidesLoader;
};

} // namespace movra::slides
