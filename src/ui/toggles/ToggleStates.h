#pragma once

#include "ui/controls/Slider.h"
#include "ui/toggles/ToggleReaction.h"

namespace movra::ui {

/// Keeps its toggle on while `slider` is above 0; switching the toggle sets the slider to 1 or 0.
class ToggleSlider : public ToggleReaction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Slider* slider MEMBER _slider)

protected:
    void Start() override;
    void Toggled(bool isOn) override;

private:
    void SliderChanged(double value);

    QPointer<Slider> _slider;
    bool _ignoreNextToggle = false;
};

/// Switches its toggle off when that loses the selection.
class ToggleUntoggledOnDeselect : public ComponentOn<Toggle>
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
};

/// Switches its toggle off while it is hidden, and back when it is shown again. The toggle starts off.
class HoldToggle : public ComponentOn<Toggle>
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override { Own().SetIsOn(_onHold); }
    void OnDisable() override;

private:
    bool _onHold = false;
};

/// Keeps its toggle and `another` equal, starting from the state of `another`.
class ToggleSynchronized : public ToggleReaction
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::Toggle* another MEMBER _another)

protected:
    void Start() override;
    void Toggled(bool isOn) override;

private:
    QPointer<Toggle> _another;
};

} // namespace movra::ui
