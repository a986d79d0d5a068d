/*
 * Ties two effects to scrolling: one component compares the scrollbar's value with a threshold on
 * ValueChanged and fades its content, the other polls the vertical velocity and stops a crawl.
 */
#include "ui/widgets/ScrollEffects.h"

#include "ui/util/PropertyTween.h"

namespace movra::ui {

void ScrollbarContent::Start()
{
    if (!_scrollbar)
        _scrollbar = &Own();
    connect(_scrollbar, &Scrollbar::ValueChanged, this, &ScrollbarContent::Refresh);
}

void ScrollbarContent::Refresh()
{
    const double value = _scrollbar->Value();
    const bool show =
        _scrollbar->Size() != 1 && _scrollbar->isVisible() && (_reverse ? value < _valueToShow : value > _valueToShow);
    // A fade starts only when the state flips, so further movement beyond the threshold does not
    // restart it.
    if (std::exchange(_showed, show) == show)
        return;
    for (auto* group : _content.Live()) {
        group->setEnabled(show);
        TweenProperty(*group, "opacity", show ? 1.0 : 0.0, 0.3);
    }
}

void ScrollRectClamper::Tick()
{
    constexpr double Creeping = 0.00001;
    if (const double velocity = _scrollRect->Velocity().y(); velocity > 0 && velocity < Creeping)
        _scrollRect->StopMovement();
}

} // namespace movra::ui
