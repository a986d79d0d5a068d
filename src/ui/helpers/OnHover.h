#pragma once

#include "platform/runtime/Task.h"
#include "ui/tooltips/HoverEffects.h"

namespace movra::ui {

/// Reports the pointer entering and leaving the control that reveals a slider.
class OnToggleHover : public OnSliderHover
{
    Q_OBJECT
    QML_ELEMENT
};

/// Shows a slider and its background while the pointer is over a control, and long enough after for it to get there.
class OnHover : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movra::ui::OnToggleHover* toggleHover MEMBER _onToggleHover)
    Q_PROPERTY(movra::ui::OnSliderHover* backgroundHover MEMBER _onBackgroundHover)
    Q_PROPERTY(movra::ui::OnSliderHover* sliderHover MEMBER _onSliderHover)

public:
    Q_INVOKABLE void Show() { SetShown(true); }

protected:
    void Start() override;

private:
    Task<> ToggleHovered(bool isHovered);
    Task<> BackgroundHovered(bool isHovered);
    void SliderHovered(bool isHovered);
    void SetShown(bool isShown);

    QPointer<OnToggleHover> _onToggleHover;
    QPointer<OnSliderHover> _onBackgroundHover;
    QPointer<OnSliderHover> _onSliderHover;
    bool _isToggleHovered = false;
    bool _isSliderHovered = false;
    bool _isBackHovered = false;
};

} // namespace movra::ui
