/*
 * Holds the one event object that all exercises share.
 */
#include "exercises/trials/Trial.h"

namespace movra::exercises {

TrialEvents& Trial::Events()
{
    static TrialEvents events;
    return events;
}

} // namespace movra::exercises
