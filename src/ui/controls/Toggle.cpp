/*
 * Keeps a group of toggles exclusive. `Toggle::Set` stores its own state first, then has the group
 * switch the others off, and signals last; joining a group while on does the same to the members
 * already there.
 */
#include "ui/controls/Toggle.h"

#include <algorithm>

namespace movra::ui {

Toggle* ToggleGroup::ActiveToggle() const
{
    const auto found = std::ranges::find_if(_toggles, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return found == _toggles.end() ? nullptr : found->data();
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    SwitchOffAllBut(nullptr, notify);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify)
{
    // Works on a copy, since a handler may move a toggle to another group and so change the list.
    for (const auto& toggle : std::vector(_toggles)) {
        if (!toggle || toggle == kept)
            continue;
        if (notify)
            toggle->SetIsOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (group == _group)
        return;
    if (_group)
        std::erase(_group->_toggles, this);
    _group = group;
    if (_group) {
        // Toggles that were destroyed leave null pointers behind, which are dropped here.
        std::erase(_group->_toggles, nullptr);
        _group->_toggles.emplace_back(this);
        if (_isOn)
            _group->SwitchOffAllBut(this, true);
    }
    emit GroupChanged();
}

void Toggle::Activate()
{
    if (_isOn && _group && !_group->_allowSwitchOff)
        return;
    // A handler of the change may destroy this toggle.
    const QPointer alive(this);
    SetIsOn(!_isOn);
    if (alive)
        emit toggled(_isOn);
}

void Toggle::Set(bool isOn, bool notify)
{
    if (isOn == _isOn)
        return;
    _isOn = isOn;
    if (isOn && _group)
        _group->SwitchOffAllBut(this, notify);
    emit IsOnChanged();
    // A handler above may have flipped the toggle again, and then this state is no longer news.
    if (notify && _isOn == isOn)
        emit ValueChanged(isOn);
}

} // namespace movra::ui
