/*
 * Clicks go straight to the presentation's own switching methods, and its SlideSwitched signal is
 * passed on as Changed, so the position text is read again after each switch.
 */
#include "slides/strip/SlidesSwitchButtons.h"

namespace movra::slides {

void SlidesSwitchButtons::PresentationOpened()
{
    for (const ui::Button* button : _nextButtons.Live())
        connect(button, &ui::Button::Clicked, Presentation(), &PresentationData::SwitchToNextSlide);
    for (const ui::Button* button : _previousButtons.Live())
        connect(button, &ui::Button::Clicked, Presentation(), &PresentationData::SwitchToPreviousSlide);
    connect(Presentation(), &PresentationData::SlideSwitched, this, &Component::Changed);
}

QString SlidesSwitchButtons::Position() const
{
    // Without a presentation the text is empty. The index counts from zero, so index 1 of 5 slides
    // reads "2 / 5".
    if (!Presentation())
        return {};
    return QString("%1 / %2").arg(Presentation()->GetCurrentIndex() + 1).arg(Presentation()->GetSlideCount());
}

} // namespace movra::slides
