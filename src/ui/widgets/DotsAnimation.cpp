/*
 * Rewrites the label's text from an endless coroutine, which is stopped on disabling.
 */
#include "ui/widgets/DotsAnimation.h"

#include "platform/runtime/Async.h"
#include "platform/runtime/Ownership.h"

namespace movra::ui {

void DotsAnimation::OnDisable()
{
    StopWork(this);
}

Task<> DotsAnimation::Animate()
{
    // With a maximum of 3 the count runs 1, 2, 3, 1; a maximum below 2 is treated as 2.
    for (int dots = 1;; dots = dots % std::max(2, _maxDots) + 1) {
        Item()->setProperty("text", QString(dots, '.'));
        co_await Delay(1s);
    }
}

} // namespace movra::ui
