/*
 * Shows and hides a slider with its background from three hover sources: the control, the
 * background and the slider itself. Leaving the control starts a grace period in which it still
 * counts as hovered, giving the pointer time to cross over. The handlers share three flags, which
 * can change while a delayed handler waits, so each decides by their values after the wait.
 */
#include "ui/helpers/OnHover.h"

#include "core/log/Log.h"
#include "platform/runtime/Async.h"

namespace movra::ui {

using core::BoolText;
using core::Log;

namespace {

constexpr auto GRACE_TIME = 1s;

} // namespace

void OnHover::Start()
{
    connect(_onToggleHover, &OnSliderHover::OnHover, this, [this](bool is) { Spawn(this, ToggleHovered(is)); });
    connect(_onBackgroundHover, &OnSliderHover::OnHover, this, [this](bool is) { Spawn(this, BackgroundHovered(is)); });
    connect(_onSliderHover, &OnSliderHover::OnHover, this, &OnHover::SliderHovered);
}

Task<> OnHover::ToggleHovered(bool isHovered)
{
    Log::Print("ON HOVER TOGGLE " + BoolText(isHovered));
    // Can only set the flag; leaving clears it after the delay below.
    _isToggleHovered |= isHovered;
    if (_isToggleHovered)
        Show();
    if (isHovered)
        co_return;
    co_await Delay(GRACE_TIME);
    _isToggleHovered = false;
    // If the pointer has reached the slider by now, the slider stays, and SliderHovered hides it
    // later.
    if (!_isSliderHovered) {
        _isBackHovered = false;
        SetShown(false);
    }
}

Task<> OnHover::BackgroundHovered(bool isHovered)
{
    Log::Print("ON HOVER SLIDER " + BoolText(isHovered));
    if (isHovered) {
        _isBackHovered = true;
        co_return;
    }
    if (!_isToggleHovered && !_isSliderHovered && !_isBackHovered)
        SetShown(false);
    co_await Delay(GRACE_TIME);
    if (!_isSliderHovered && !_isToggleHovered)
        _isBackHovered = false;
}

void OnHover::SliderHovered(bool isHovered)
{
    Log::Print("ON HOVER 1 SLIDER " + BoolText(isHovered));
    _isSliderHovered = isHovered;
    // While the control still counts as hovered, hiding is left to the end of ToggleHovered.
    if (!isHovered && !_isToggleHovered) {
        _isBackHovered = false;
        SetShown(false);
    }
}

void OnHover::SetShown(bool isShown)
{
    _onBackgroundHover->Item()->setVisible(isShown);
    _onSliderHover->Item()->setVisible(isShown);
}

} // namespace movra::ui
