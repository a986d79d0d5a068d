/*
 * Turns the loader's signals into analytics events with figures of the open presentation. Creation
 * is heard from the given loader, saving from the emitter that all loaders share. The signals
 * carry no data, so both handlers read the presentation from the loader.
 */
#include "slides/files/PresentationEventsTracker.h"

#include "content/analytics/IAnalyticsProvider.h"
#include "slides/files/SlidesLoader.h"

namespace movra::slides {

PresentationEventsTracker::PresentationEventsTracker(content::IAnalyticsProvider& analyticsProvider,
                                                     SlidesLoader& slidesLoader)
    : _analyticsProvider(analyticsProvider), _slidesLoader(slidesLoader)
{
    connect(&slidesLoader, &SlidesLoader::OnNewPresentationCreated, this, &PresentationEventsTracker::TrackCreated);
    connect(&SlidesLoader::Events(), &SlidesLoaderEvents::OnSlidesSave, this, &PresentationEventsTracker::TrackSaved);
}

void PresentationEventsTracker::TrackCreated()
{
    // The loader sets the new presentation before it emits, so there is one to read here.
    _analyticsProvider.TrackUserEvent("presentation_created",
                                      {{"CourseId", QString::number(_slidesLoader.LoadedPresentation()->courseId)}});
}

void PresentationEventsTracker::TrackSaved()
{
    const PresentationPtr& presentation = _slidesLoader.LoadedPresentation();
    // A save heard through the shared emitter doesn't prove that this loader has anything open.
    if (!presentation)
        return;
    const auto questions = std::ranges::count_if(presentation->ReadAllSlides(), &Slide::HasQuestion);
    _analyticsProvider.TrackUserEvent("presentation_saved",
                                      {{"CourseId", QString::number(presentation->courseId)},
                                       {"SlidesCount", QString::number(presentation->GetSlideCount())},
                                       {"QuestionCount", QString::number(questions)}});
}

} // namespace movra::slides
