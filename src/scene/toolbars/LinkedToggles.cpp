/*
 * Passes a change of the right toggle on to the left one, and copies the left one's value and
 * interactability back to the right.
 */
#include "scene/toolbars/LinkedToggles.h"

namespace movra::scene {

void LinkedToggles::Awake()
{
    if (!_toggles)
        return;
    ui::Toggle* left = _toggles->Left;
    ui::Toggle* right = _toggles->Right;
    // The way back uses the silent setter, so the right toggle does not answer the left one's
    // change with a change of its own.
    connect(right, &ui::Toggle::ValueChanged, left, &ui::Toggle::SetIsOn);
    // Features also set their toggle silently.
    connect(left, &ui::Toggle::IsOnChanged, right, [left, right] { right->SetIsOnWithoutNotify(left->IsOn()); });
    connect(left, &ui::Toggle::StateChanged, right, [left, right] { right->SetInteractable(left->IsInteractable()); });
}

} // namespace movra::scene
