/*
 * Counts down while the pointer rests on an item, then has the factory make a tooltip, and takes
 * it away again on a press, on leaving or on being disabled. `OnPointerEnter` only starts the
 * countdown; `Tick` runs it down and shows the popup. The last accepted message or text id decides
 * what the tooltip says, and a tooltip that is already open follows the change.
 */
#include "ui/tooltips/TooltipTrigger.h"

#include "core/texts/TextFieldData.h"
#include "platform/input/Input.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/util/UIRaycast.h"

namespace movra::ui {

using core::TextFieldData;

void TooltipTrigger::Inject(TooltipFactory& tooltipFactory, IDevice& device)
{
    _tooltipFactory = &tooltipFactory;
    _touchDevice = device.HasTouch();
}

void TooltipTrigger::Start()
{
    // `Text` is empty until the data is loaded, so whatever is bound to it has to read it again
    // then.
    connect(&TextFieldData::Events(), &core::TextFieldEvents::OnDataLoaded, this, &TooltipTrigger::Changed);
    emit Changed();
}

void TooltipTrigger::ChangeMessage(const QString& text)
{
    _message = text;
    _useTranslatedText = false;
    TextChanged();
}

void TooltipTrigger::ChangeMessage(int textId)
{
    _id = textId;
    _useTranslatedText = true;
    TextChanged();
}

void TooltipTrigger::SetTextId(int textId)
{
    // A negative id, such as the default -1, is ignored, so it does not switch a plain message
    // back to translated text.
    if (textId >= 0)
        ChangeMessage(textId);
}

void TooltipTrigger::TextChanged()
{
    if (_activeTooltip)
        _activeTooltip->ChangeLabel(Text());
    emit Changed();
}

QString TooltipTrigger::Text() const
{
    if (!TextFieldData::IsDataLoaded())
        return {};
    // Without an id the plain message serves, even in translated mode.
    return _useTranslatedText && _id >= 0 ? TextFieldData::GetText(_id) : _message;
}

bool TooltipTrigger::IsTargetUnderMouse() const
{
    return UIRaycast::IsObjectOrParentUnderMouse(Item(), true);
}

void TooltipTrigger::Tick()
{
    // With touch input the trigger only supplies the accessible name of its control.
    if (_touchDevice)
        return;
    // A press is an answer to what the tooltip would tell: it goes, and waits until the pointer has left the control.
    const bool pressed = Input::GetMouseButtonDown(Qt::LeftButton) || Input::GetMouseButtonDown(Qt::RightButton)
                         || Input::GetMouseButtonDown(Qt::MiddleButton);
    if (pressed && IsTargetUnderMouse()) {
        // This also zeroes the timer, so a press during the delay cancels the popup that was still
        // to come.
        Clear();
        _pressedSinceEnter = true;
    }
    // A timer at 0 is idle. With frames of 0.2 s the delay of 0.5 goes 0.3, 0.1, -0.1, and the
    // popup is due in the third frame.
    if (_delayTimer > 0) {
        _delayTimer -= FrameLoop::Instance().DeltaTime();
        if (_delayTimer <= 0 && IsTargetUnderMouse())
            ShowPopup();
    }
    HoverComponent::Tick();
    if (_activeTooltip && !IsHovered())
        Clear();
}

void TooltipTrigger::OnPointerEnter()
{
    if (!_pressedSinceEnter)
        _delayTimer = POPUP_DELAY;
}

void TooltipTrigger::OnDisable()
{
    HoverComponent::OnDisable();
    // Otherwise a press before the item was disabled could keep the next hover from starting the
    // delay.
    _pressedSinceEnter = false;
    Clear();
}

void TooltipTrigger::ShowPopup()
{
    Clear();
    if (const QString text = Text(); !text.isEmpty() && _tooltipFactory)
        _activeTooltip = _tooltipFactory->CreateTooltip(text);
}

void TooltipTrigger::Clear()
{
    _delayTimer = 0;
    // The pointer is emptied before the tooltip is told to end, so later label changes no longer
    // reach one that is fading out.
    if (const auto tooltip = std::exchange(_activeTooltip, nullptr))
        tooltip->Destroy();
}

} // namespace movra::ui
