/*
 * Connects the declared buttons and toggles once, in Awake(), so entries added later are not
 * tracked.
 */
#include "content/analytics/EventTrackers.h"

namespace movra::content {

void ButtonClicksTracker::Awake()
{
    // The name is read at the click, so a later change to it counts.
    for (const ButtonEvent* event : std::as_const(_events))
        connect(event->button, &ui::Button::Clicked, this, [this, event] { Track(event->buttonName); });
}

void ToggleEventsTracker::Awake()
{
    for (const ToggleEvent* event : std::as_const(_events)) {
        connect(event->toggle, &ui::Toggle::ValueChanged, this, [this, event](bool isOn) {
            // Switching off sends nothing.
            if (isOn)
                Track(event->toggleName);
        });
    }
}

} // namespace movra::content
