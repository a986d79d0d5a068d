/*
 * Spreads a change of interactability from one toggle to its group. ToggleInteractableEvents
 * compares its toggle's state with the last one it recorded and emits a signal, and
 * InteractableSynchronized answers by setting all live toggles of its list, the sender included.
 */
#include "ui/toggles/InteractableSynchronized.h"

namespace movra::ui {

void ToggleInteractableEvents::Awake()
{
    // Recorded before connecting, so that the first change is compared with the toggle's real
    // state.
    _state = Own().CurrentState();
    connect(&Own(), &Toggle::StateChanged, this, &ToggleInteractableEvents::StateChanged);
}

void ToggleInteractableEvents::StateChanged()
{
    // Being inside a disabled panel is not the toggle's own state, and must not spread to its group.
    if (!Own().isEnabled())
        return;
    const auto state = Own().CurrentState();
    const auto before = std::exchange(_state, state);
    if (state == before)
        return;
    // Leaving Disabled for a state other than Normal also counts as interactable; a move between
    // two states that are neither Disabled nor Normal emits nothing.
    if (state == Toggle::State::Disabled)
        emit OnUninteractable();
    else if (state == Toggle::State::Normal || before == Toggle::State::Disabled)
        emit OnInteractable();
}

void InteractableSynchronized::Start()
{
    for (const auto* object : _objects.Live()) {
        connect(object, &ToggleInteractableEvents::OnUninteractable, this, [this] { Synchronize(false); });
        connect(object, &ToggleInteractableEvents::OnInteractable, this, [this] { Synchronize(true); });
    }
}

void InteractableSynchronized::Synchronize(bool interactable)
{
    for (const auto* object : _objects.Live())
        object->Own().SetInteractable(interactable);
}

} // namespace movra::ui
