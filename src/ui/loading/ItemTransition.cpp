/*
 * Each tick waits until the front item has stayed long enough, then runs the subclass's fade step
 * until it reports completion, and swaps the holders. Contents come from a shuffled queue that is
 * refilled when it runs out.
 */
#include "ui/loading/ItemTransition.h"

#include "platform/runtime/FrameLoop.h"
#include "ui/util/Random.h"

namespace movra::ui {

void ItemTransition::Awake()
{
    FillHolders();
}

void ItemTransition::SetItems(const QStringList& items)
{
    _items = items;
    _items.removeAll(QString());
    _itemsToShow.clear();
    FillHolders();
}

void ItemTransition::FillHolders()
{
    // The items can be assigned before the holders are; Awake then repeats the fill.
    if (!_front || !_back)
        return;
    _front->setProperty(_contentProperty, GetNextItemToShow());
    _back->setProperty(_contentProperty, GetNextItemToShow());
}

QString ItemTransition::GetNextItemToShow()
{
    if (_itemsToShow.isEmpty())
        _itemsToShow = Extensions::Shuffle(_items);
    return _itemsToShow.isEmpty() ? QString() : _itemsToShow.takeLast();
}

void ItemTransition::Tick()
{
    // The time is renewed only after a swap, so a fade under way goes on in the following ticks.
    if (_items.isEmpty() || FrameLoop::Instance().Time(Clock::Real) - _itemShowedAt < StaySeconds())
        return;
    if (Animate(std::clamp(_transitionSpeed, 0.1, 10.0) * FrameLoop::Instance().DeltaTime())) {
        SwapActiveElements();
        _itemShowedAt = FrameLoop::Instance().Time(Clock::Real);
    }
}

void ItemTransition::SwapActiveElements()
{
    // The faded holder goes behind before it gets its new content and opacity, or it would cover
    // the item that has just appeared.
    _front->stackBefore(_back);
    _front->setProperty(_contentProperty, GetNextItemToShow());
    _front->setOpacity(BackOpacity());
    std::swap(_front, _back);
}

bool ItemTransitionDefault::Animate(double opacityStep)
{
    if (_front->opacity() <= 0)
        return true;
    _front->setOpacity(_front->opacity() - opacityStep);
    return false;
}

// The back holder starts to appear only once the front is gone, and completion is reported one
// tick after the last step.
bool ItemTransitionDouble::Animate(double opacityStep)
{
    if (_front->opacity() > 0)
        _front->setOpacity(_front->opacity() - opacityStep);
    else if (_back->opacity() < 1)
        _back->setOpacity(_back->opacity() + opacityStep);
    else
        return true;
    return false;
}

} // namespace movra::ui
