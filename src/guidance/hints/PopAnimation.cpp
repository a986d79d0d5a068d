/*
 * Animates the scale and opacity of an item that comes or goes.
 */
#include "guidance/hints/PopAnimation.h"

#include "ui/util/PropertyTween.h"

namespace movra::guidance {

void PopAnimation::Open(QQuickItem& item) const
{
    // Tweens of a closing that still run would go on shrinking or fading the item that is now to
    // be seen.
    Tween::KillAll(&item);
    item.setVisible(true);
    item.setOpacity(1);
    item.setScale(SMALL_SCALE);
    ui::TweenProperty(item, "scale", 1.0, openAnimationTime);
}

Task<bool> PopAnimation::Close(QQuickItem& item) const
{
    item.setScale(1);
    if (!co_await ui::TweenProperty(item, "scale", SMALL_SCALE, closeAnimationTime).Finished())
        co_return false;
    co_return co_await ui::TweenProperty(item, "opacity", 0.0, closeAnimationTime).Finished();
}

} // namespace movra::guidance
