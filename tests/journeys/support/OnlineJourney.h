#pragma once

#include "tests/journeys/support/CourseJourney.h"
#include "tests/platform/support/StandIn.h"

namespace movra::test {

/// The application on an empty data root, with the stand-in services up and the samples in their store.
class OnlineJourney : public CourseJourney
{
protected:
    OnlineJourney();
    ~OnlineJourney() override { Quit(); }

    /// Waits for the copies of the title data and the catalogs, which a start writes in the background.
    void AwaitLocalCopies();
    /// Sends a usage event, as online work does, and waits until it has arrived. Events go out in order, so one that
    /// the application sent before it has arrived by then too.
    void AwaitALaterEvent();
    /// Waits until the online toggle looks "on", "off" or "dimmed".
    bool ToggleShows(const QString& expected, Duration limit = 60s);
    /// The stand-in's own news feed, in place of the empty one that a journey starts with.
    void PublishTheStandInsNews();
    /// The header of each toast that plays from now on, in turn, until the next restart.
    std::shared_ptr<QStringList> RecordToasts();

    StandIn server;
};

} // namespace movra::test
