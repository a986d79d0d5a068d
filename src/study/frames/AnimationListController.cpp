/*
 * Steers the list whose state the base class holds: it fades items by kind, switches on the next
 * one, and returns to the start behind a flash.
 */
#include "study/frames/AnimationListController.h"

#include "platform/runtime/Tween.h"

namespace movra::study {

void AnimationListController::ShowAnimation(bool value)
{
    for (FrameListItem* item : Animations())
        item->Show(value);
}

void AnimationListController::ShowQuestions(bool value)
{
    for (FrameListItem* item : Questions())
        item->Show(value);
}

void AnimationListController::ActivateNextElement()
{
    if (FrameListItem* next = GetNextElement())
        next->Toggle();
}

void AnimationListController::FadeToFirstElement()
{
    ReturnToFirstElement();
    // A flash that is still running would write the same property as the new one.
    Tween::KillAll(this);
    Tween::Sequence(this).Append(Tween::Property(this, "flash", 1, 1s)).Append(Tween::Property(this, "flash", 0, 1s));
}

} // namespace movra::study
