/*
 * Ties a toggle to a slider, the selection, its own visibility or another toggle. Where the link
 * runs both ways, Toggled carries the toggle's change out and a connection brings the other side's
 * change in.
 */
#include "ui/toggles/ToggleStates.h"

namespace movra::ui {

void ToggleSlider::Start()
{
    ToggleReaction::Start();
    connect(_slider, &Slider::ValueChanged, this, &ToggleSlider::SliderChanged);
    SliderChanged(_slider->Value());
}

void ToggleSlider::SliderChanged(double value)
{
    if (Own().IsOn() == (value > 0))
        return;
    // Set only when the toggle is about to change, and cleared by Toggled. Without it, a slider
    // dragged from 0 to 0.4 would be pushed to 1.
    _ignoreNextToggle = true;
    Own().SetIsOn(value > 0);
}

void ToggleSlider::Toggled(bool isOn)
{
    if (!std::exchange(_ignoreNextToggle, false))
        _slider->SetValue(isOn ? 1 : 0);
}

void ToggleUntoggledOnDeselect::Awake()
{
    connect(&Own(), &Toggle::Deselected, this, [this] { Own().SetIsOn(false); });
}

void HoldToggle::OnDisable()
{
    // Read before switching off, or OnEnable would have only the off state to put back.
    _onHold = Own().IsOn();
    Own().SetIsOn(false);
}

void ToggleSynchronized::Start()
{
    ToggleReaction::Start();
    connect(_another, &Toggle::ValueChanged, &Own(), &Toggle::SetIsOn);
    Own().SetIsOn(_another->IsOn());
}

void ToggleSynchronized::Toggled(bool isOn)
{
    if (_another)
        _another->SetIsOn(isOn);
}

} // namespace movra::ui
