/*
 * Gives hover visible effects: a hint that slides open, content that shows or hides, and content
 * whose hover can be overridden by locks. The first two destroy themselves at Start on touch
 * devices, while EnableOnHover stays and skips its Tick.
 */
#include "ui/tooltips/HoverEffects.h"

#include "platform/runtime/Ownership.h"
#include "ui/theme/Theme.h"
#include "ui/util/PropertyTween.h"
#include "ui/util/UIRaycast.h"

namespace movra::ui {

void HintOnMouseOver::Start()
{
    if (_touchDevice)
        Destroy(this);
    _defaultIcon = Theme::BrandOr(_defaultConfig, _defaultVariation, _defaultIcon);
    _activeIcon = Theme::BrandOr(_activeConfig, _activeVariation, _activeIcon);
}

void HintOnMouseOver::Show()
{
    // The width is read at each call, so the mask opens to the background's present size.
    if (!_disabled && !_touchDevice)
        Animate(_backgroundGraphic->width(), _activeIcon);
}

void HintOnMouseOver::Hide()
{
    Animate(0, _defaultIcon);
}

void HintOnMouseOver::Enable(bool value)
{
    if (!value)
        Hide();
    _disabled = !value;
}

void HintOnMouseOver::Animate(double width, const QColor& iconColor)
{
    TweenProperty(*_mask, "width", width, SHOW_TIME);
    if (_iconGraphic)
        TweenProperty(*_iconGraphic, "color", iconColor, SHOW_TIME);
}

void ShowOnMouseOver::Start()
{
    if (_touchDevice)
        Destroy(this);
}

void EnableOnHover::DisableForever()
{
    // From here Tick returns at once, so neither hover nor a lock shows the content again.
    _disableForever = true;
    _content.SetVisible(false);
}

bool EnableOnHover::IsMouseOver() const
{
    return UIRaycast::IsObjectOrParentUnderMouse(Item());
}

void EnableOnHover::Tick()
{
    if (_disableForever)
        return;
    HoverComponent::Tick();
    // Hover begins with OnPointerEnter from the base Tick but lasts as long as IsMouseOver holds,
    // so something that comes to cover the item does not end it.
    _isHovering = _isHovering && IsMouseOver();
    // With both locks set the content is shown; LockDisable beats hover only.
    const bool wanted = _lockEnable || (!_lockDisable && _isHovering);
    // `_currentState` starts false, so content keeps its authored visibility until it is first
    // wanted.
    if (std::exchange(_currentState, wanted) != wanted)
        _content.SetVisible(wanted);
}

} // namespace movra::ui
