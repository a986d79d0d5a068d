/*
 * Tick asks whether the pointer is over the item and calls a hook only when the answer has
 * changed.
 */
#include "ui/tooltips/HoverComponent.h"

#include "ui/util/UIRaycast.h"

namespace movra::ui {

void HoverComponent::Tick()
{
    const bool hovered = UIRaycast::IsObjectOrParentUnderMouse(Item(), true);
    if (std::exchange(_hovered, hovered) == hovered)
        return;
    if (hovered)
        OnPointerEnter();
    else
        OnPointerExit();
}

} // namespace movra::ui
