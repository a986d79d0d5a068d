#pragma once

#include "ui/controls/Toggle.h"
#include "ui/util/ComponentOn.h"

namespace movra::ui {

/// A component that, from its start, acts on each change of the toggle that it is declared in.
class ToggleReaction : public ComponentOn<Toggle>
{
protected:
    static constexpr double TweenSeconds = 0.4;

    virtual void Toggled(bool isOn) = 0;

    void Start() override { connect(&Own(), &Toggle::ValueChanged, this, &ToggleReaction::Toggled); }
};

} // namespace movra::ui
