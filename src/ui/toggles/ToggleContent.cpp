/*
 * Shows or fades content when a toggle changes. ToggleContent sets its first state in Start and
 * may close itself from Tick; ToggleContentAnimated waits for a change.
 */
#include "ui/toggles/ToggleContent.h"

#include "ui/util/PropertyTween.h"
#include "ui/util/UIRaycast.h"

namespace movra::ui {

void ToggleContent::Start()
{
    ToggleReaction::Start();
    if (!_alwaysOpen)
        Toggled(Own().IsOn());
}

void ToggleContent::Toggled(bool isOn)
{
    // `reversed` wins over `alwaysOpen`: with both set, content still hides when the toggle goes
    // on.
    const bool active = _reversed ? !isOn : _alwaysOpen || isOn;
    if (active)
        emit OnToggleActiveEvent();
    _content.SetVisible(active);
}

void ToggleContent::Tick()
{
    // The toggle's own item counts as inside, so a press on it is left to the toggle.
    if (_closeOnScreenClick && Own().IsOn() && UIRaycast::WasPressedOutside(_content.Live() << Item()))
        Own().SetIsOn(false);
}

void ToggleContentAnimated::Toggled(bool isOn)
{
    for (auto* group : _content.Live()) {
        group->setOpacity(isOn ? 0 : 1);
        const Tween fade = TweenProperty(*group, "opacity", isOn ? 1.0 : 0.0, TweenSeconds);
        // An item must be visible for its fade in to be seen, but is hidden only after its fade
        // out has ended.
        if (isOn)
            group->setVisible(true);
        else
            fade.OnComplete([group] { group->setVisible(false); });
    }
}

void ToggleContentAnimated::OnDestroy()
{
    for (const auto* group : _content.Live())
        Tween::KillAll(group);
}

} // namespace movra::ui
