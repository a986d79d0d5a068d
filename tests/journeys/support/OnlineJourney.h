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

    StandIn server;
};

} // namespace movra::test
